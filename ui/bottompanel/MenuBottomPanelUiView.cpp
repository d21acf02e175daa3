/*
 * Turns button clicks into window requests on the model and redraws the buttons and the badge when
 * the model changes. The subscriptions only ask for a redraw, and the update routines then read
 * the current value from the model.
 */
#include "ui/bottompanel/MenuBottomPanelUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/views/UiValueExtensions.h"

namespace rr::ui {

using framework::RxLifetimeExtension;

void MenuBottomPanelUiView::ToMenu() {
    if (const auto& model = ModelValue()) model->ActivateState().Execute(MainMenuState::Main);
}

void MenuBottomPanelUiView::ToVehicleShop() {
    if (const auto& model = ModelValue()) model->ActivateState().Execute(MainMenuState::Garage);
}

void MenuBottomPanelUiView::OnInitialize(const std::shared_ptr<IMenuBottomPanelUiModel>& model) {
    if (!model) return;
    // Filled before the subscriptions below, which loop over it or redraw from it. The shop button
    // is not in the list, so OnUpdateView does not switch it.
    menuDownButtons = {{MainMenuState::Main, buttonGame}, {MainMenuState::Garage, buttonVehicle}};
    // The click handlers hold the model weakly, so they do not keep it alive, and a click after it
    // is gone does nothing.
    std::weak_ptr<IMenuBottomPanelUiModel> weak = model;
    const auto request = [weak](MainMenuState state) {
        return [weak, state] {
            if (auto panel = weak.lock()) panel->ActivateState().Execute(state);
        };
    };
    if (buttonShop) {
        buttonShop->SetButton(true);
        if (buttonShop->onButton)
            RxLifetimeExtension::AddTo(buttonShop->onButton->OnClickAsObservable().Subscribe(request(MainMenuState::Shop)),
                                       LifeTime());
    }
    // Only the off button is wired, so pressing the on look of the current window requests nothing
    // here.
    for (const auto& [state, button] : menuDownButtons) {
        if (!button || !button->offButton) continue;
        RxLifetimeExtension::AddTo(button->offButton->OnClickAsObservable().Subscribe(request(state)), LifeTime());
    }
    RxLifetimeExtension::AddTo(model->MenuState().Subscribe([this](MainMenuState) { UpdateView(); }), LifeTime());
    if (notificationUiView) notificationUiView->Initialize(model->NotificationData());
}

framework::Routine MenuBottomPanelUiView::OnUpdateView() {
    const MainMenuState shown = ModelValue()->MenuState().Value();
    // At most one button matches the shown window; for Shop or None both turn off.
    for (const auto& [state, button] : menuDownButtons)
        if (button) button->SetButton(state == shown);
    co_return;
}

void NotifyUIView::OnInitialize(const std::shared_ptr<INotificationUiModel>& model) {
    if (!model) return;
    RxLifetimeExtension::AddTo(model->AvailableUpgradesCount().Subscribe([this](std::int32_t) { UpdateView(); }),
                               LifeTime());
}

framework::Routine NotifyUIView::OnUpdateView() {
    const std::int32_t count = ModelValue()->AvailableUpgradesCount().Value();
    if (upgradeNotifyImage) upgradeNotifyImage->SetEnabled(count > 0);
    // At zero the text is emptied as well as the image disabled, so no old number stays in the
    // label.
    if (count > 0)
        framework::UiValueExtensions::SetValue(upgradeNotifyCount, count);
    else
        framework::UiValueExtensions::SetValue(upgradeNotifyCount, "", framework::StringComparison::Ordinal);
    co_return;
}

} // namespace rr::ui
