/*
 * Maps each menu state to a fixed set of visible windows. The constructor registers one handler
 * per state with the machine; ActivateState then runs the handler, which goes through
 * VisibleWindows to SetShown. The machine updates its active state after the handler returns, so
 * observers of that state find the windows already switched.
 */
#include "ui/menu/MainMenuTapToPlayStateController.h"

namespace rr::ui {

namespace {

void SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

MainMenuTapToPlayStateController::MainMenuTapToPlayStateController(
    platform::Ref<platform::GameObject> mainStateView, platform::Ref<platform::GameObject> vehicleStateView,
    platform::Ref<platform::GameObject> shopStateView, platform::Ref<platform::GameObject> settingsStateView,
    platform::Ref<platform::Component> questLog)
    : mainStateView(std::move(mainStateView)), vehicleStateView(std::move(vehicleStateView)),
      shopStateView(std::move(shopStateView)), settingsStateView(std::move(settingsStateView)),
      questLog(std::move(questLog)) {
    using S = MainMenuState;
    // The handlers capture this, which works because the machine is a member and ends with the
    // controller; in a copied or moved controller they would still point at the old one. Without
    // this entry a request for None would throw.
    machine.Register(S::None, [this](S p, S r) { return HideMenu(p, r); });
    machine.Register(S::Main, [this](S p, S r) { return TransitionToMain(p, r); });
    machine.Register(S::Shop, [this](S p, S r) { return TransitionToShop(p, r); });
    machine.Register(S::Garage, [this](S p, S r) { return TransitionToGarage(p, r); });
    machine.Register(S::Settings, [this](S p, S r) { return TransitionToSettings(p, r); });
    machine.Register(S::QuestLog, [this](S p, S r) { return TransitionToQuestLog(p, r); });
}

// Both arguments are ignored and true accepts the request, here and in the transitions below;
// returning false would leave the machine's active state unchanged.
bool MainMenuTapToPlayStateController::HideMenu(MainMenuState, MainMenuState) {
    VisibleWindows(false, false, false, false, false);
    return true;
}

bool MainMenuTapToPlayStateController::TransitionToMain(MainMenuState, MainMenuState) {
    VisibleWindows(true, false, false, false, false);
    return true;
}

bool MainMenuTapToPlayStateController::TransitionToShop(MainMenuState, MainMenuState) {
    VisibleWindows(false, false, true, false, false);
    return true;
}

bool MainMenuTapToPlayStateController::TransitionToGarage(MainMenuState, MainMenuState) {
    VisibleWindows(false, true, false, false, false);
    return true;
}

bool MainMenuTapToPlayStateController::TransitionToSettings(MainMenuState, MainMenuState) {
    VisibleWindows(false, false, false, true, false);
    return true;
}

bool MainMenuTapToPlayStateController::TransitionToQuestLog(MainMenuState, MainMenuState) {
    VisibleWindows(false, false, false, false, true);
    return true;
}

void MainMenuTapToPlayStateController::VisibleWindows(bool main, bool vehicle, bool shop, bool settings,
                                                      bool quests) {
    // The objects switch in this order, so going from Shop to Main activates the main window just
    // before the shop is hidden.
    SetShown(mainStateView, main);
    SetShown(vehicleStateView, vehicle);
    SetShown(shopStateView, shop);
    SetShown(settingsStateView, settings);
    if (questLog) questLog->gameObject().SetActive(quests);
}

} // namespace rr::ui
