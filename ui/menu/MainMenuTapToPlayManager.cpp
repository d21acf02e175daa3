#include "ui/menu/MainMenuTapToPlayManager.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/logging/GameLog.h"
#include "game/persistence/IGameDataController.h"
#include "game/progress/IProgressController.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "ui/menu/MainMenuStateBinder.h"
#include "ui/menu/MenuRootLinks.h"
#include "ui/questlog/IQuestLogViewModel.h"
#include "ui/settings/ISettingsUiModel.h"
#include "ui/toppanel/TopPanelBinder.h"

namespace rr::ui {

using framework::RxLifetimeExtension;

void MainMenuTapToPlayManager::DeclareFields(platform::FieldVisitor& f) {
    GameStateComponent::DeclareFields(f);
    f("defaultState", defaultState);
    f("levelCountFromEpisodes", levelCountFromEpisodes);
    f("levelSelectorMenuView", levelSelectorMenuView);
    f("topPanelUiView", topPanelUiView);
    f("vehiclesTapToPlay", vehiclesTapToPlay);
    f("vehicleInstantiater", vehicleInstantiater);
    f("cameraMover", cameraMover);
    f("settingsScreen", settingsScreen);
    f("questLog", questLog);
    f("gameplayMenuState", gameplayMenuState);
    f("vehiclesMenuState", vehiclesMenuState);
    f("shopMenuState", shopMenuState);
    f("settingsMenuState", settingsMenuState);
}

void MainMenuTapToPlayManager::Start() {
    gameManager = game::IGameManager::Instance();
    if (!gameManager) {
        framework::GameLog::LogError("MainMenuTapToPlayManager: no game; the menu is not built");
        return;
    }
    vehiclesController = gameManager->VehiclesController();
    CreateControllers();
    CreateBinders();
    stateController->ActivateState(defaultState);
}

void MainMenuTapToPlayManager::CreateControllers() {
    const auto& lifeTime = LifeTime();
    const auto register_ = [&lifeTime](const std::shared_ptr<framework::GameController>& controller) {
        lifeTime->AddCleanUpAction([controller] { controller->Dispose(); });
    };
    stateController = std::make_shared<MainMenuTapToPlayStateController>(
        gameplayMenuState, vehiclesMenuState, shopMenuState, settingsMenuState,
        platform::Ref<platform::Component>(questLog.get()));
    register_(stateController);

    topPanelUiModel = std::make_shared<TopPanelUiModel>();
    topPanelUiController =
        std::make_shared<TopPanelUiController>(topPanelUiModel, stateController, gameManager->ResourceController());
    register_(topPanelUiController);
    if (auto* view = topPanelUiView.get()) view->Initialize(topPanelUiModel);

    if (auto* selector = vehiclesTapToPlay.get()) {
        const auto map = gameManager->VehiclesMap();
        std::vector<IVehicleSelectorView::VehiclePtr> vehicles;
        if (map)
            for (const auto& vehicle : map->Vehicles())
                vehicles.push_back(vehicle);
        selector->Initialize(vehicles, vehiclesController ? vehiclesController->ActiveVehicle().Value() : -1);
    }

    levelsSelectorModel = std::make_shared<LevelsScreenUiModel>();
    if (auto* view = levelSelectorMenuView.get()) view->Initialize(levelsSelectorModel);

    const auto settingsModel = std::make_shared<SettingsUiModel>();
    settingsUiController =
        std::make_shared<SettingsUiController>(settingsModel, gameManager->DataController(), stateController);
    register_(settingsUiController);
    if (auto* view = settingsScreen.get()) view->Initialize(settingsModel);

    if (auto* view = questLog.get()) view->Initialize(std::make_shared<MainMenuQuestLogViewModel>(stateController));
}

void MainMenuTapToPlayManager::CreateBinders() {
    const auto& lifeTime = LifeTime();
    MenuRootLinks::BindPlayCommand(*levelsSelectorModel, lifeTime);
    MenuRootLinks::BindActiveEpisode(levelsSelectorModel, gameManager->ProgressController(), levelCountFromEpisodes,
                                     lifeTime);
    AddBinder(std::make_shared<MainMenuStateBinder>(platform::Ref<IStateCameraMover>(cameraMover.get()), stateController));
    AddBinder(std::make_shared<TopPanelBinder>(topPanelUiController, gameManager->ResourceController()));
    MenuRootLinks::BindVehicleOnMain(vehicleInstantiater, stateController, vehiclesController, lifeTime);
}

} // namespace rr::ui
