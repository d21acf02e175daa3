#pragma once

#include "framework/gamesystem/GameComponentController.h"
#include "gameplay/parts/CarModifer.h"
#include "platform/core/Component.h"
#include "ui/effects/ShopScreenUiView.h"
#include "ui/levels/LevelSelectorView.h"
#include "ui/levels/LevelsScreenUiView.h"
#include "ui/menu/IMainMenuStateController.h"
#include "ui/menu/MenuStateMachine.h"
#include "ui/questlog/QuestLogView.h"
#include "ui/toppanel/TopPanelUiView.h"

#include <memory>

namespace rr::ui {

// The older menu's window machine, a scene component: it also shows the panels on the main window,
// the episode selector and the car modifier. It has no settings window: a request for one is logged
// and ignored, and the quest log window is entered without showing or hiding anything.
class MainMenuStateController final : public framework::GameComponentController,
                                      public IMainMenuStateController {
    RR_COMPONENT(MainMenuStateController)

public:
    platform::Ref<gameplay::CarModifer> carModifer;
    platform::Ref<LevelsScreenUiView> levelSelectorMenuView;
    platform::Ref<platform::Component> vehicleUpgradeUiView;
    platform::Ref<ShopScreenUiView> shopScreenMenuView;
    platform::Ref<QuestLogView> questLog;
    platform::Ref<TopPanelUiView> topPanelUiView;
    platform::Ref<platform::Component> menuBottomPanel;
    // Optional.
    platform::Ref<LevelSelectorView> levelSelectorView;

    const platform::rx::IReadOnlyReactiveProperty<MainMenuState>& PreviousState() const override {
        return machine.PreviousState();
    }
    const platform::rx::IReadOnlyReactiveProperty<MainMenuState>& ActiveState() const override {
        return machine.ActiveState();
    }
    void ActivateState(MainMenuState menuScreenType) override;

    // The machine as the menu's parts hold it; once the component is gone it reads None and ignores
    // requests.
    static std::shared_ptr<IMainMenuStateController> Shared(platform::Ref<MainMenuStateController> machine);

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    bool HideMenu(MainMenuState previous, MainMenuState requested);
    bool TransitionToMain(MainMenuState previous, MainMenuState requested);
    bool TransitionToShop(MainMenuState previous, MainMenuState requested);
    bool TransitionToGarage(MainMenuState previous, MainMenuState requested);
    bool TransitionToQuestLog(MainMenuState previous, MainMenuState requested);
    void VisibleWindows(bool main, bool vehicle, bool shop, bool quests);

    MenuStateMachine machine;
};

} // namespace rr::ui
