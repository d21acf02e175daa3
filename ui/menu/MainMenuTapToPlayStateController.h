#pragma once

#include "framework/gamesystem/GameController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/menu/IMainMenuStateController.h"
#include "ui/menu/MenuStateMachine.h"

namespace rr::ui {

// The menu's window machine: shows the active window's object and hides the others. Every window
// can be requested from every window and every request is accepted.
class MainMenuTapToPlayStateController final : public framework::GameController,
                                               public IMainMenuStateController {
public:
    // `questLog` is the quest log's view; its object is the quest log window. Any may be empty.
    MainMenuTapToPlayStateController(platform::Ref<platform::GameObject> mainStateView,
                                     platform::Ref<platform::GameObject> vehicleStateView,
                                     platform::Ref<platform::GameObject> shopStateView,
                                     platform::Ref<platform::GameObject> settingsStateView,
                                     platform::Ref<platform::Component> questLog);

    const platform::rx::IReadOnlyReactiveProperty<MainMenuState>& PreviousState() const override {
        return machine.PreviousState();
    }
    const platform::rx::IReadOnlyReactiveProperty<MainMenuState>& ActiveState() const override {
        return machine.ActiveState();
    }
    // std::out_of_range for a value that names no window.
    void ActivateState(MainMenuState menuScreenType) override { machine.ActivateState(menuScreenType); }

private:
    bool HideMenu(MainMenuState previous, MainMenuState requested);
    bool TransitionToMain(MainMenuState previous, MainMenuState requested);
    bool TransitionToShop(MainMenuState previous, MainMenuState requested);
    bool TransitionToGarage(MainMenuState previous, MainMenuState requested);
    bool TransitionToSettings(MainMenuState previous, MainMenuState requested);
    bool TransitionToQuestLog(MainMenuState previous, MainMenuState requested);
    void VisibleWindows(bool main, bool vehicle, bool shop, bool settings, bool quests);

    platform::Ref<platform::GameObject> mainStateView;
    platform::Ref<platform::GameObject> vehicleStateView;
    platform::Ref<platform::GameObject> shopStateView;
    platform::Ref<platform::GameObject> settingsStateView;
    platform::Ref<platform::Component> questLog;
    MenuStateMachine machine;
};

} // namespace rr::ui
