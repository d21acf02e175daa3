/*
 * Links the top panel's model to the menu and the resource service. The constructor subscribes the
 * three commands to window changes and settles the quests lock; the gold is written later, on each
 * call of UpgradeResourceCounter.
 */
#include "ui/toppanel/TopPanelUiController.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "game/profile/UserProfileModel.h"
#include "game/IGameManager.h"

namespace rr::ui {

namespace {

// Gives 0 when the manager, profile or level data is missing, which keeps quests locked for any
// start level of 0 or more.
std::int32_t CompletedLevels() {
    if (auto manager = game::IGameManager::Instance())
        if (auto profile = manager->UserProfile())
            if (auto levels = profile->LevelsData()) return levels->CompleteLevelsCount().Value();
    return 0;
}

} // namespace

TopPanelUiController::TopPanelUiController(std::shared_ptr<TopPanelUiModel> model,
                                           std::shared_ptr<IMainMenuStateController> stateController,
                                           std::shared_ptr<game::IGameResourceController> resourceController)
    : topPanelModel(std::move(model)), resourceController(std::move(resourceController)) {
    using framework::RxLifetimeExtension;
    const auto request = [stateController](MainMenuState window) {
        return [stateController, window] { stateController->ActivateState(window); };
    };
    RxLifetimeExtension::AddTo(topPanelModel->menuCommand.Subscribe(request(MainMenuState::Settings)), LifeTime());
    RxLifetimeExtension::AddTo(topPanelModel->shopCommand.Subscribe(request(MainMenuState::Shop)), LifeTime());
    RxLifetimeExtension::AddTo(topPanelModel->questsCommand.Subscribe(request(MainMenuState::QuestLog)),
                               LifeTime());
    // With a start level of 5, six completed levels are needed: 6 - 1 >= 5 holds, 5 - 1 >= 5 does
    // not.
    topPanelModel->questsAvailable.SetValue(CompletedLevels() - 1 >= topPanelModel->QuestsAvailableLevel());
}

void TopPanelUiController::UpgradeResourceCounter() {
    topPanelModel->gold.SetValue(resourceController->GetResource(game::ResourceType::Gold).Count);
}

} // namespace rr::ui
