#include "ui/menu/GameMenuManager.h"

#include "framework/logging/GameLog.h"
#include "game/progress/IProgressController.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "ui/menu/MenuRootLinks.h"
#include "ui/toppanel/TopPanelBinder.h"

namespace rr::ui {

void GameMenuManager::DeclareFields(platform::FieldVisitor& f) {
    GameStateComponent::DeclareFields(f);
    f("defaultState", defaultState);
    f("levelCountFromEpisodes", levelCountFromEpisodes);
    f("levelSelectorMenuView", levelSelectorMenuView);
    f("topPanelUiView", topPanelUiView);
    f("vehicleInstantiater", vehicleInstantiater);
    f("stateController", stateController);
    f("levelSelectorView", levelSelectorView);
    f("vehicleUpgradeSelectorOld", vehicleUpgradeSelectorOld);
    f("vehiclesTapToPlay", vehiclesTapToPlay);
}

IVehicleSelectorView* GameMenuManager::VehicleUpgradeSelector() const {
    if (auto* old = vehicleUpgradeSelectorOld.get()) return old;
    return vehiclesTapToPlay.get();
}

void GameMenuManager::Start() {
    gameManager = game::IGameManager::Instance();
    if (!gameManager) {
        framework::GameLog::LogError("GameMenuManager: no game; the menu is not built");
        return;
    }
    vehiclesController = gameManager->VehiclesController();
    machine = MainMenuStateController::Shared(stateController);
    CreateControllers();
    CreateBinders();
    machine->ActivateState(defaultState);
}

void GameMenuManager::CreateControllers() {
    topPanelUiModel = std::make_shared<TopPanelUiModel>();
    if (auto* view = topPanelUiView.get()) view->Initialize(topPanelUiModel);

    std::vector<IVehicleSelectorView::VehiclePtr> vehicles;
    if (const auto map = gameManager->VehiclesMap())
        for (const auto& vehicle : map->Vehicles())
            vehicles.push_back(vehicle);
    if (auto* old = vehicleUpgradeSelectorOld.get()) old->Initialize(vehicles);
    if (auto* tapToPlay = vehiclesTapToPlay.get())
        tapToPlay->Initialize(vehicles, vehiclesController ? vehiclesController->ActiveVehicle().Value() : -1);

    levelsSelectorModel = std::make_shared<LevelsScreenUiModel>();
    if (auto* selector = levelSelectorView.get())
        selector->Initialize(gameManager->LevelsMap(), gameManager->ProgressController());
    if (auto* view = levelSelectorMenuView.get()) view->Initialize(levelsSelectorModel);

    topPanelUiController =
        std::make_shared<TopPanelUiController>(topPanelUiModel, machine, gameManager->ResourceController());
    LifeTime()->AddCleanUpAction([controller = topPanelUiController] { controller->Dispose(); });
}

void GameMenuManager::CreateBinders() {
    const auto& lifeTime = LifeTime();
    MenuRootLinks::BindPlayCommand(*levelsSelectorModel, lifeTime);
    MenuRootLinks::BindActiveEpisode(levelsSelectorModel, gameManager->ProgressController(), levelCountFromEpisodes,
                                     lifeTime);
    AddBinder(std::make_shared<TopPanelBinder>(topPanelUiController, gameManager->ResourceController()));
    MenuRootLinks::BindVehicleOnMain(vehicleInstantiater, machine, vehiclesController, lifeTime);
}

} // namespace rr::ui
