#pragma once

#include "framework/gamesystem/GameStateComponent.h"
#include "game/IGameManager.h"
#include "game/vehicles/IVehiclesController.h"
#include "gameplay/parts/VehicleInstantiater.h"
#include "ui/bottompanel/MenuBottomPanelController.h"
#include "ui/bottompanel/MenuBottomPanelUiModel.h"
#include "ui/bottompanel/MenuBottomPanelUiView.h"
#include "ui/garage/UpgradePanelUiController.h"
#include "ui/garage/UpgradesScreenUiModel.h"
#include "ui/garage/VehicleShopUiController.h"
#include "ui/garage/VehicleUpgradeScreenUiView.h"
#include "ui/levels/LevelSelectorView.h"
#include "ui/levels/LevelsScreenUiModel.h"
#include "ui/levels/LevelsScreenUiView.h"
#include "ui/menu/MainMenuState.h"
#include "ui/menu/MainMenuStateController.h"
#include "ui/selectors/VehicleSelectorTapToPlayView.h"
#include "ui/selectors/VehicleSelectorView.h"
#include "ui/toppanel/TopPanelUiController.h"
#include "ui/toppanel/TopPanelUiModel.h"
#include "ui/toppanel/TopPanelUiView.h"

#include <memory>

namespace rr::ui {

// The older menu root, for a menu with the play screen (and optionally the 3D episode selector), the
// garage and a shop window: no settings, main upgrade button, idle screen or camera moves, and a
// quest log without a model. Its window machine is a component of the scene.
class GameMenuManager final : public framework::GameStateComponent {
    RR_COMPONENT(GameMenuManager)

public:
    MainMenuState defaultState = MainMenuState::Main;
    bool levelCountFromEpisodes = true;

    platform::Ref<LevelsScreenUiView> levelSelectorMenuView;
    platform::Ref<VehicleUpgradeScreenUiView> vehicleUpgradeUiView;
    platform::Ref<TopPanelUiView> topPanelUiView;
    platform::Ref<MenuBottomPanelUiView> menuBottomPanel;
    // Optional.
    platform::Ref<gameplay::VehicleInstantiater> vehicleInstantiater;
    platform::Ref<MainMenuStateController> stateController;
    // Optional.
    platform::Ref<LevelSelectorView> levelSelectorView;
    // Optional; the garage follows it when it is set.
    platform::Ref<VehicleSelectorView> vehicleUpgradeSelectorOld;
    // Optional.
    platform::Ref<VehicleSelectorTapToPlayView> vehiclesTapToPlay;

    // The selector the garage follows: the older one when set, else the tap-to-play switcher.
    IVehicleSelectorView* VehicleUpgradeSelector() const;

    const std::shared_ptr<LevelsScreenUiModel>& LevelsSelectorModel() const { return levelsSelectorModel; }

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Start() override;

private:
    void CreateControllers();
    void CreateBinders();

    platform::Ref<game::IGameManager> gameManager;
    std::shared_ptr<game::IVehiclesController> vehiclesController;
    std::shared_ptr<IMainMenuStateController> machine;

    std::shared_ptr<LevelsScreenUiModel> levelsSelectorModel;
    std::shared_ptr<UpgradesScreenUiModel> upgradesUiModel;
    std::shared_ptr<TopPanelUiModel> topPanelUiModel;
    std::shared_ptr<MenuBottomPanelUiModel> bottomPanelUiModel;
    std::shared_ptr<MenuBottomPanelController> bottomPanelController;
    std::shared_ptr<TopPanelUiController> topPanelUiController;
    std::shared_ptr<UpgradePanelUiController> upgradePanelUiController;
    std::shared_ptr<VehicleShopUiController> vehiclesShopUiController;
};

} // namespace rr::ui
