/*
 * Builds the menu when the scene starts: models and controllers first, then the binders that
 * connect them, then the first window. Views are handed their models in CreateControllers, while
 * the play screen's model is bound to the progress data only in CreateBinders. The garage parts
 * share one UpgradesScreenUiModel, and the parts that deal with windows share one `machine`.
 * Controllers are disposed by clean-up actions on this component's lifetime.
 */
#include "ui/menu/GameMenuManager.h"

#include "framework/logging/GameLog.h"
#include "game/progress/IProgressController.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "ui/bottompanel/BottomPanelBinder.h"
#include "ui/garage/UpgradePanelBinder.h"
#include "ui/garage/VehicleShopBinder.h"
#include "ui/menu/MenuRootLinks.h"
#include "ui/toppanel/TopPanelBinder.h"

namespace rr::ui {

void GameMenuManager::DeclareFields(platform::FieldVisitor& f) {
    GameStateComponent::DeclareFields(f);
    f("defaultState", defaultState);
    f("levelCountFromEpisodes", levelCountFromEpisodes);
    f("levelSelectorMenuView", levelSelectorMenuView);
    f("vehicleUpgradeUiView", vehicleUpgradeUiView);
    f("topPanelUiView", topPanelUiView);
    f("menuBottomPanel", menuBottomPanel);
    f("vehicleInstantiater", vehicleInstantiater);
    f("stateController", stateController);
    f("levelSelectorView", levelSelectorView);
    f("vehicleUpgradeSelectorOld", vehicleUpgradeSelectorOld);
    f("vehiclesTapToPlay", vehiclesTapToPlay);
}

// Returns null when neither selector is set.
IVehicleSelectorView* GameMenuManager::VehicleUpgradeSelector() const {
    if (auto* old = vehicleUpgradeSelectorOld.get()) return old;
    return vehiclesTapToPlay.get();
}

// The order matters: CreateControllers reads `vehiclesController`, and CreateBinders reads
// `machine` and the controllers and models made just before it.
void GameMenuManager::Start() {
    gameManager = game::IGameManager::Instance();
    // Without a game nothing below is created, so LevelsSelectorModel() keeps returning null.
    if (!gameManager) {
        framework::GameLog::LogError("GameMenuManager: no game; the menu is not built");
        return;
    }
    vehiclesController = gameManager->VehiclesController();
    // The parts get a forwarding wrapper instead of the component itself, so `machine` is not null
    // even when `stateController` is unset; requests are then ignored.
    machine = MainMenuStateController::Shared(stateController);
    CreateControllers();
    CreateBinders();
    // Comes last, so the first window is requested only after the controllers and binders have
    // been created.
    machine->ActivateState(defaultState);
}

void GameMenuManager::CreateControllers() {
    // The clean-up action holds its own shared_ptr, so a controller stays alive until it has been
    // disposed, whatever happens to the field that also points to it.
    const auto register_ = [lifeTime = LifeTime()](const std::shared_ptr<framework::GameController>& controller) {
        lifeTime->AddCleanUpAction([controller] { controller->Dispose(); });
    };
    const auto resources = gameManager->ResourceController();
    const auto progress = gameManager->ProgressController();
    // Has to exist before the controllers below, which take `upgradePanel` and `shopModel` out of
    // it.
    upgradesUiModel = std::make_shared<UpgradesScreenUiModel>();
    topPanelUiModel = std::make_shared<TopPanelUiModel>();
    if (auto* view = topPanelUiView.get()) view->Initialize(topPanelUiModel);

    std::vector<IVehicleSelectorView::VehiclePtr> vehicles;
    // Without a vehicle map the list stays empty, and the selectors are still initialized with it.
    if (const auto map = gameManager->VehiclesMap())
        for (const auto& vehicle : map->Vehicles())
            vehicles.push_back(vehicle);
    // Both selectors are filled when both are set, though the binders follow just the one that
    // VehicleUpgradeSelector() picks.
    if (auto* old = vehicleUpgradeSelectorOld.get()) old->Initialize(vehicles);
    // The tap-to-play switcher also needs the active vehicle at start; -1 is passed when there is
    // no vehicles controller.
    if (auto* tapToPlay = vehiclesTapToPlay.get())
        tapToPlay->Initialize(vehicles, vehiclesController ? vehiclesController->ActiveVehicle().Value() : -1);
    upgradePanelUiController = std::make_shared<UpgradePanelUiController>(
        upgradesUiModel->upgradePanel, gameManager->AdsController(), gameManager->AdsUpgradeController(), resources,
        vehiclesController, progress);
    register_(upgradePanelUiController);
    if (auto* view = vehicleUpgradeUiView.get()) view->Initialize(upgradesUiModel);

    bottomPanelUiModel = std::make_shared<MenuBottomPanelUiModel>();
    // Takes the same `upgradePanel` model as `upgradePanelUiController`, so both work on one panel
    // state.
    bottomPanelController = std::make_shared<MenuBottomPanelController>(bottomPanelUiModel, upgradesUiModel->upgradePanel);
    register_(bottomPanelController);
    if (auto* view = menuBottomPanel.get()) view->Initialize(bottomPanelUiModel);

    levelsSelectorModel = std::make_shared<LevelsScreenUiModel>();
    if (auto* selector = levelSelectorView.get())
        selector->Initialize(gameManager->LevelsMap(), gameManager->ProgressController());
    // The view gets the model with its default values here; MenuRootLinks binds the model to the
    // active episode later, in CreateBinders.
    if (auto* view = levelSelectorMenuView.get()) view->Initialize(levelsSelectorModel);

    topPanelUiController = std::make_shared<TopPanelUiController>(topPanelUiModel, machine, resources);
    register_(topPanelUiController);
    vehiclesShopUiController = std::make_shared<VehicleShopUiController>(upgradesUiModel->shopModel, vehiclesController, progress);
    register_(vehiclesShopUiController);
}

// Dereferences `levelsSelectorModel` and `upgradesUiModel`, so it must run after
// CreateControllers.
void GameMenuManager::CreateBinders() {
    const auto& lifeTime = LifeTime();
    MenuRootLinks::BindPlayCommand(*levelsSelectorModel, lifeTime);
    MenuRootLinks::BindActiveEpisode(levelsSelectorModel, gameManager->ProgressController(), levelCountFromEpisodes,
                                     lifeTime);
    const auto resources = gameManager->ResourceController();
    const auto adsUpgrade = gameManager->AdsUpgradeController();
    // One reference serves both garage binders, which keeps the shop and the upgrade panel on the
    // same selector; it is empty when the scene has neither.
    const platform::Ref<IVehicleSelectorView> selector(VehicleUpgradeSelector());
    AddBinder(std::make_shared<BottomPanelBinder>(bottomPanelController, adsUpgrade, vehiclesController, resources, machine));
    AddBinder(std::make_shared<VehicleShopBinder>(vehiclesShopUiController, upgradesUiModel->shopModel, selector,
                                                  upgradesUiModel, machine->ActiveState(), vehiclesController));
    AddBinder(std::make_shared<UpgradePanelBinder>(upgradePanelUiController, machine, adsUpgrade, resources,
                                                   vehiclesController, selector));
    AddBinder(std::make_shared<TopPanelBinder>(topPanelUiController, resources));
    // Not an IBinder: the link is made directly on this component's lifetime, and
    // `vehicleInstantiater` may be empty here.
    MenuRootLinks::BindVehicleOnMain(vehicleInstantiater, machine, vehiclesController, lifeTime);
}

} // namespace rr::ui
