/*
 * Draws a two-state button from its model and turns clicks on either button into the matching
 * command. Changes of State and IsActive both lead to UpdateView, and OnUpdateView reads the
 * current values from the model again, so it does not matter which of them changed.
 */
#include "ui/widgets/StateButtonUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"

namespace rr::ui {

void StateButtonUiView::OnInitialize(const std::shared_ptr<IStateButtonUiModel>& model) {
    if (model) {
        using framework::RxLifetimeExtension;
        const auto redraw = [this](bool) { UpdateView(); };
        RxLifetimeExtension::AddTo(model->State().Subscribe(redraw), LifeTime());
        RxLifetimeExtension::AddTo(model->IsActive().Subscribe(redraw), LifeTime());
        if (enabledButton) {
            RxLifetimeExtension::AddTo(
                enabledButton->OnClickAsObservable().Subscribe([model] { model->EnabledClick().Execute(); }), LifeTime());
        }
        if (disabledButton) {
            RxLifetimeExtension::AddTo(
                disabledButton->OnClickAsObservable().Subscribe([model] { model->DisabledClick().Execute(); }),
                LifeTime());
        }
    }
    UiView::OnInitialize(model);
}

framework::Routine StateButtonUiView::OnUpdateView() {
    auto& model = *ModelValue();
    const bool active = model.IsActive().Value();
    if (canvasGroup) {
        canvasGroup->interactable = active;
        // Hiding goes through the alpha, so this code leaves the game objects active.
        canvasGroup->alpha = active ? 1.0f : 0.0f;
    }
    // Leaves before touching the buttons; a state changed meanwhile is applied by the redraw that
    // follows activation.
    if (!active) co_return;
    const bool state = model.State().Value();
    if (enabledButton) enabledButton->gameObject().SetActive(state);
    if (disabledButton) disabledButton->gameObject().SetActive(!state);
}

} // namespace rr::ui
