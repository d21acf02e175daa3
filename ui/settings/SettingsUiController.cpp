/*
 * Hangs two reactions on the model's Close command, a save and a return to the previous window,
 * both bound to the controller's lifetime. Without a model nothing is subscribed.
 */
#include "ui/settings/SettingsUiController.h"

#include "framework/lifetime/RxLifetimeExtension.h"

namespace rr::ui {

SettingsUiController::SettingsUiController(const std::shared_ptr<ISettingsUiModel>& model,
                                           std::shared_ptr<game::IGameDataController> dataController,
                                           std::shared_ptr<IMainMenuStateController> stateController) {
    using framework::RxLifetimeExtension;
    if (!model) return;
    RxLifetimeExtension::AddTo(model->Close().Subscribe([dataController] {
        if (dataController) dataController->SaveCommand().Execute();
    }),
                               LifeTime());
    RxLifetimeExtension::AddTo(model->Close().Subscribe([stateController] {
        // PreviousState is read when the command fires, so it reflects the navigation up to that
        // moment.
        if (stateController) stateController->ActivateState(stateController->PreviousState().Value());
    }),
                               LifeTime());
}

} // namespace rr::ui
