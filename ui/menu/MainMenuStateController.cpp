/*
 * Switches the older menu's windows by showing and hiding scene objects. Awake registers one
 * transition per window with the state machine, and ActivateState asks that machine to run the
 * matching one. The four main windows are set together through VisibleWindows, while the panels,
 * the episode selector and the car are touched just by the transitions that name them and
 * otherwise keep their state. Other parts of the menu hold the component through a forwarding
 * wrapper that copes with its destruction.
 */
#include "ui/menu/MainMenuStateController.h"

#include "framework/logging/GameLog.h"
#include "platform/core/GameObject.h"
#include "platform/rx/ReactiveProperty.h"

#include <stdexcept>

namespace rr::ui {

namespace {

// Acts on the component's whole game object, not just the component, and skips a reference that is
// empty.
template <class T>
void SetShown(const platform::Ref<T>& component, bool shown) {
    if (auto* c = component.get()) c->gameObject().SetActive(shown);
}

// Forwards to the component while it exists.
class StateControllerRef final : public IMainMenuStateController {
public:
    explicit StateControllerRef(platform::Ref<MainMenuStateController> machine) : machine_(std::move(machine)) {}

    const platform::rx::IReadOnlyReactiveProperty<MainMenuState>& PreviousState() const override {
        // The component is checked on each call, so a caller that keeps the returned reference
        // stays with whichever property it got at that moment.
        return machine_ ? machine_->PreviousState() : none_;
    }
    const platform::rx::IReadOnlyReactiveProperty<MainMenuState>& ActiveState() const override {
        return machine_ ? machine_->ActiveState() : none_;
    }
    void ActivateState(MainMenuState state) override {
        if (auto* machine = machine_.get()) machine->ActivateState(state);
    }

private:
    platform::Ref<MainMenuStateController> machine_;
    // A member and not a local because the getters return references to it; it stays None, as
    // nothing here sets it.
    platform::rx::ReactiveProperty<MainMenuState> none_{MainMenuState::None};
};

} // namespace

// The result is not null even for an empty reference; such a wrapper reads None from the start.
std::shared_ptr<IMainMenuStateController> MainMenuStateController::Shared(platform::Ref<MainMenuStateController> machine) {
    return std::make_shared<StateControllerRef>(std::move(machine));
}

void MainMenuStateController::DeclareFields(platform::FieldVisitor& f) {
    GameComponentController::DeclareFields(f);
    f("carModifer", carModifer);
    f("levelSelectorMenuView", levelSelectorMenuView);
    f("vehicleUpgradeUiView", vehicleUpgradeUiView);
    f("shopScreenMenuView", shopScreenMenuView);
    f("questLog", questLog);
    f("topPanelUiView", topPanelUiView);
    f("menuBottomPanel", menuBottomPanel);
    f("levelSelectorView", levelSelectorView);
}

// Each window needs its transition registered before it can be requested. Settings has none, so a
// request for it ends in the catch block of ActivateState.
void MainMenuStateController::Awake() {
    using S = MainMenuState;
    machine.Register(S::None, [this](S p, S r) { return HideMenu(p, r); });
    machine.Register(S::Main, [this](S p, S r) { return TransitionToMain(p, r); });
    machine.Register(S::Shop, [this](S p, S r) { return TransitionToShop(p, r); });
    machine.Register(S::Garage, [this](S p, S r) { return TransitionToGarage(p, r); });
    machine.Register(S::QuestLog, [this](S p, S r) { return TransitionToQuestLog(p, r); });
}

void MainMenuStateController::ActivateState(MainMenuState menuScreenType) {
    // A window this menu lacks (the top panel's settings button asks for one) is a dead button, not
    // a fault that reaches the click.
    try {
        // Just std::out_of_range is caught; another exception from a transition still reaches the
        // caller.
        machine.ActivateState(menuScreenType);
    } catch (const std::out_of_range& missing) {
        framework::GameLog::LogError(missing.what());
    }
}

// Hides the four windows but leaves the top and bottom panels, the car and the episode selector as
// they were.
bool MainMenuStateController::HideMenu(MainMenuState, MainMenuState) {
    VisibleWindows(false, false, false, false);
    return true;
}

// The one transition that shows the two panels. It also undoes what the garage changed: the car is
// hidden and the episode selector comes back.
bool MainMenuStateController::TransitionToMain(MainMenuState, MainMenuState) {
    SetShown(menuBottomPanel, true);
    SetShown(topPanelUiView, true);
    SetShown(carModifer, false);
    SetShown(levelSelectorView, true);
    VisibleWindows(true, false, false, false);
    return true;
}

// The swap of selector and car outlasts this window: going Main, Garage, Shop leaves the car shown
// and the selector hidden until Main is entered again.
bool MainMenuStateController::TransitionToGarage(MainMenuState, MainMenuState) {
    SetShown(levelSelectorView, false);
    SetShown(carModifer, true);
    VisibleWindows(false, true, false, false);
    return true;
}

// Changes just the four windows, so the surroundings stay those of the window the player came
// from.
bool MainMenuStateController::TransitionToShop(MainMenuState, MainMenuState) {
    VisibleWindows(false, false, true, false);
    return true;
}

bool MainMenuStateController::TransitionToQuestLog(MainMenuState, MainMenuState) {
    return true;
}

// Sets all four windows on each call, so callers need not know which one was open. The arguments
// are positional: (false, true, false, false) leaves just the garage view shown.
void MainMenuStateController::VisibleWindows(bool main, bool vehicle, bool shop, bool quests) {
    SetShown(levelSelectorMenuView, main);
    SetShown(vehicleUpgradeUiView, vehicle);
    SetShown(shopScreenMenuView, shop);
    SetShown(questLog, quests);
}

} // namespace rr::ui
