/*
 * Holds the wiring of the menu scene in one component. The public references point at views and
 * window objects that live in the scene, while the private shared pointers keep alive the
 * services, models and controllers behind them. Window requests go to stateController, which
 * switches the window objects and then lets observers of its active state react. The accessors
 * hand out the state controller, the levels model and the vehicle selector; the first two are
 * empty until the component has filled them.
 */
#pragma once

#include "framework/gamesystem/GameStateComponent.h"
#include "game/IGameManager.h"
#include "game/vehicles/IVehiclesController.h"
#include "gameplay/parts/VehicleInstantiater.h"
#include "platform/core/GameObject.h"
#include "ui/bottompanel/MenuBottomPanelController.h"
#include "ui/bottompanel/MenuBottomPanelUiModel.h"
#include "ui/bottompanel/MenuBottomPanelUiView.h"
#include "ui/garage/UpgradeButtonScreenUiView.h"
#include "ui/garage/UpgradeButtonUiController.h"
#include "ui/garage/UpgradePanelUiController.h"
#include "ui/garage/UpgradeSourceUiModel.h"
#include "ui/garage/UpgradesScreenUiModel.h"
#include "ui/garage/VehicleShopUiController.h"
#include "ui/garage/VehicleUpgradeScreenUiView.h"
#include "ui/idle/OfflineRewardUiController.h"
#include "ui/idle/OfflineUpgradeScreenUiView.h"
#include "ui/idle/OfflineUpgradeUiModel.h"
#include "ui/levels/LevelsScreenUiModel.h"
#include "ui/levels/LevelsScreenUiView.h"
#include "ui/menu/MainMenuCameraMover.h"
#include "ui/menu/MainMenuState.h"
#include "ui/menu/MainMenuTapToPlayStateController.h"
#include "ui/questlog/QuestLogView.h"
#include "ui/selectors/VehicleSelectorTapToPlayView.h"
#include "ui/settings/SettingsScreenUiView.h"
#include "ui/settings/SettingsUiController.h"
#include "ui/toppanel/TopPanelUiController.h"
#include "ui/toppanel/TopPanelUiModel.h"
#include "ui/toppanel/TopPanelUiView.h"

#include <memory>

namespace rr::ui {

// The menu scene's composition root: when it starts it takes the game's services, builds the window
// machine, every screen model and controller, initialises the scene's views, links them to the
// services and opens the default window. All of it ends with the root.
class MainMenuTapToPlayManager final : public framework::GameStateComponent {
    RR_COMPONENT(MainMenuTapToPlayManager)

public:
    // The window opened first. None is a valid choice as well: the state controller has a handler
    // for it that hides all five windows, so the menu would start with nothing shown.
    MainMenuState defaultState = MainMenuState::Main;
    // The play screen counts the active episode's levels (else the completed-levels counter).
    bool levelCountFromEpisodes = true;

    platform::Ref<LevelsScreenUiView> levelSelectorMenuView;
    platform::Ref<VehicleUpgradeScreenUiView> vehicleUpgradeUiView;
    platform::Ref<TopPanelUiView> topPanelUiView;
    platform::Ref<MenuBottomPanelUiView> menuBottomPanel;
    platform::Ref<VehicleSelectorTapToPlayView> vehiclesTapToPlay;
    // Optional.
    platform::Ref<gameplay::VehicleInstantiater> vehicleInstantiater;
    platform::Ref<MainMenuCameraMover> cameraMover;
    platform::Ref<UpgradeButtonScreenUiView> upgradeButtonScreenUiView;
    platform::Ref<SettingsScreenUiView> settingsScreen;
    platform::Ref<OfflineUpgradeScreenUiView> offlineUpgradeScreen;
    platform::Ref<QuestLogView> questLog;
    // Each of these objects is a window that is switched as a whole. The quest log has no entry
    // here, because the state controller takes the questLog view and toggles the object that view
    // sits on. An empty reference is skipped when windows are switched.
    platform::Ref<platform::GameObject> gameplayMenuState;
    platform::Ref<platform::GameObject> vehiclesMenuState;
    platform::Ref<platform::GameObject> shopMenuState;
    platform::Ref<platform::GameObject> settingsMenuState;

    // A borrowed pointer to the scene's selector view, null while vehiclesTapToPlay is unset. It
    // grants no ownership, so a caller that stores it must not use it after the view is gone.
    IVehicleSelectorView* UpgradeSelector() const { return vehiclesTapToPlay.get(); }

    // Returns a reference to the member, not a copy. A caller that needs the controller beyond
    // this component's life must copy the shared pointer.
    const std::shared_ptr<MainMenuTapToPlayStateController>& StateController() const { return stateController; }
    const std::shared_ptr<LevelsScreenUiModel>& LevelsSelectorModel() const { return levelsSelectorModel; }

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Start() override;

private:
    void CreateControllers();
    void CreateBinders();

    platform::Ref<game::IGameManager> gameManager;
    std::shared_ptr<game::IVehiclesController> vehiclesController;
    std::shared_ptr<game::IAdsUpgradeController> adsUpgradeController;
    std::shared_ptr<game::IAdsController> adsController;

    // Kept as the concrete class, yet it converts to IMainMenuStateController for links and view
    // models that only need to request or watch windows. Members are destroyed in reverse order,
    // so the component drops its share in the models and controllers below before this one, and in
    // the services above last.
    std::shared_ptr<MainMenuTapToPlayStateController> stateController;
    std::shared_ptr<LevelsScreenUiModel> levelsSelectorModel;
    std::shared_ptr<UpgradesScreenUiModel> upgradesUiModel;
    std::shared_ptr<TopPanelUiModel> topPanelUiModel;
    std::shared_ptr<MenuBottomPanelUiModel> bottomPanelUiModel;
    std::shared_ptr<UpgradeSourceUiModel> upgradeButtonScreenUiModel;
    std::shared_ptr<OfflineUpgradeUiModel> idleUpgradeUiModel;
    std::shared_ptr<TopPanelUiController> topPanelUiController;
    std::shared_ptr<UpgradePanelUiController> upgradePanelUiController;
    std::shared_ptr<MenuBottomPanelController> bottomPanelController;
    std::shared_ptr<SettingsUiController> settingsUiController;
    std::shared_ptr<VehicleShopUiController> vehiclesShopUiController;
    std::shared_ptr<UpgradeButtonUiController> upgradeButtonController;
    std::shared_ptr<OfflineRewardUiController> idleUpgradeUiController;
};

} // namespace rr::ui
