/*
 * Builds the tap-to-play menu when the scene starts, including settings, quest log, idle rewards,
 * the main upgrade button and camera moves. Start fetches the game's controllers,
 * CreateControllers makes the models and UI controllers and hands the models to whichever views
 * are set, CreateBinders connects them to game data, and the default window is requested last. The
 * window controller is created here in code, and most other parts receive it to follow or request
 * windows. Controllers are disposed by clean-up actions on this component's lifetime.
 */
#include "ui/menu/MainMenuTapToPlayManager.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/logging/GameLog.h"
#include "game/persistence/IGameDataController.h"
#include "game/progress/IProgressController.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "game/IGameManager.h"
#include "game/idle/IdleUpgradeConfiguration.h"
#include "game/profile/UserProfileModel.h"
#include "ui/bottompanel/BottomPanelBinder.h"
#include "ui/garage/UpgradeButtonBinder.h"
#include "ui/garage/UpgradePanelBinder.h"
#include "ui/garage/VehicleShopBinder.h"
#include "ui/idle/OfflineRewardBinder.h"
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
    f("vehicleUpgradeUiView", vehicleUpgradeUiView);
    f("topPanelUiView", topPanelUiView);
    f("menuBottomPanel", menuBottomPanel);
    f("vehiclesTapToPlay", vehiclesTapToPlay);
    f("vehicleInstantiater", vehicleInstantiater);
    f("cameraMover", cameraMover);
    f("upgradeButtonScreenUiView", upgradeButtonScreenUiView);
    f("settingsScreen", settingsScreen);
    f("offlineUpgradeScreen", offlineUpgradeScreen);
    f("questLog", questLog);
    f("gameplayMenuState", gameplayMenuState);
    f("vehiclesMenuState", vehiclesMenuState);
    f("shopMenuState", shopMenuState);
    f("settingsMenuState", settingsMenuState);
}

// The three controllers fetched from the game are used by both Create methods, so they are stored
// before either runs.
void MainMenuTapToPlayManager::Start() {
    gameManager = game::IGameManager::Instance();
    // Without a game the method stops here, leaving the models, the controllers and
    // `stateController` null.
    if (!gameManager) {
        framework::GameLog::LogError("MainMenuTapToPlayManager: no game; the menu is not built");
        return;
    }
    vehiclesController = gameManager->VehiclesController();
    adsUpgradeController = gameManager->AdsUpgradeController();
    adsController = gameManager->AdsController();
    CreateControllers();
    CreateBinders();
    // Requested after the binders are added, so the parts that follow the active window are in
    // place before the first one opens.
    stateController->ActivateState(defaultState);
}

// Creation order follows the constructor arguments: a model or controller has to exist before the
// first part that takes it. Views are optional, so each is tested before it gets its model, while
// the models and controllers are created in any case.
void MainMenuTapToPlayManager::CreateControllers() {
    const auto& lifeTime = LifeTime();
    // Capturing the lifetime by reference is enough because this lambda is used just within this
    // method. The clean-up action it adds outlives the method, so that one holds the controller by
    // shared_ptr.
    const auto register_ = [&lifeTime](const std::shared_ptr<framework::GameController>& controller) {
        lifeTime->AddCleanUpAction([controller] { controller->Dispose(); });
    };
    // Comes first because the top panel, the settings, the quest log model and `toShop` all take
    // it. The quest log is passed as a plain component, and the reference is empty when none is
    // set.
    stateController = std::make_shared<MainMenuTapToPlayStateController>(
        gameplayMenuState, vehiclesMenuState, shopMenuState, settingsMenuState,
        platform::Ref<platform::Component>(questLog.get()));
    register_(stateController);

    upgradeButtonScreenUiModel = std::make_shared<UpgradeSourceUiModel>();
    // Shared by the garage view, the shop, the bottom panel and the main upgrade button; its
    // `upgradePanel` and `shopModel` are read out below.
    upgradesUiModel = std::make_shared<UpgradesScreenUiModel>();
    const auto resources = gameManager->ResourceController();
    const auto progress = gameManager->ProgressController();

    topPanelUiModel = std::make_shared<TopPanelUiModel>();
    topPanelUiController = std::make_shared<TopPanelUiController>(topPanelUiModel, stateController, resources);
    register_(topPanelUiController);
    if (auto* view = topPanelUiView.get()) view->Initialize(topPanelUiModel);

    if (auto* selector = vehiclesTapToPlay.get()) {
        const auto map = gameManager->VehiclesMap();
        std::vector<IVehicleSelectorView::VehiclePtr> vehicles;
        // A missing map gives an empty list, and the switcher is still initialized.
        if (map)
            for (const auto& vehicle : map->Vehicles())
                vehicles.push_back(vehicle);
        // -1 is passed as the active vehicle when the game has no vehicles controller.
        selector->Initialize(vehicles, vehiclesController ? vehiclesController->ActiveVehicle().Value() : -1);
    }
    upgradePanelUiController = std::make_shared<UpgradePanelUiController>(
        upgradesUiModel->upgradePanel, adsController, adsUpgradeController, resources, vehiclesController, progress);
    register_(upgradePanelUiController);
    if (auto* view = vehicleUpgradeUiView.get()) view->Initialize(upgradesUiModel);

    bottomPanelUiModel = std::make_shared<MenuBottomPanelUiModel>();
    // Works on the same `upgradePanel` model as `upgradePanelUiController`, so the two must keep
    // sharing one instance.
    bottomPanelController = std::make_shared<MenuBottomPanelController>(bottomPanelUiModel, upgradesUiModel->upgradePanel);
    register_(bottomPanelController);
    if (auto* view = menuBottomPanel.get()) view->Initialize(bottomPanelUiModel);

    levelsSelectorModel = std::make_shared<LevelsScreenUiModel>();
    // The model still has its defaults here, 0 of 0 levels and unlocked; CreateBinders ties it to
    // the active episode.
    if (auto* view = levelSelectorMenuView.get()) view->Initialize(levelsSelectorModel);

    // No field is needed: the model is handed to the controller and the view, and nothing else in
    // this class uses it.
    const auto settingsModel = std::make_shared<SettingsUiModel>();
    settingsUiController =
        std::make_shared<SettingsUiController>(settingsModel, gameManager->DataController(), stateController);
    register_(settingsUiController);
    if (auto* view = settingsScreen.get()) view->Initialize(settingsModel);

    // The quest log model gets the window controller, so it must be created after
    // `stateController`.
    if (auto* view = questLog.get()) view->Initialize(std::make_shared<MainMenuQuestLogViewModel>(stateController));

    vehiclesShopUiController = std::make_shared<VehicleShopUiController>(upgradesUiModel->shopModel, vehiclesController, progress);
    register_(vehiclesShopUiController);

    // The shop window when the player cannot pay.
    const auto toShop = [machine = std::weak_ptr(stateController)] {
        // The weak pointer keeps this callback, which two controllers receive, from prolonging the
        // life of the window controller. Once that is gone, the call does nothing.
        if (const auto m = machine.lock()) m->ActivateState(MainMenuState::Shop);
    };
    if (auto* view = upgradeButtonScreenUiView.get()) view->Initialize(upgradeButtonScreenUiModel);
    // Needs `upgradePanelUiController` as well as the shared panel model, so it cannot move above
    // their creation.
    upgradeButtonController = std::make_shared<UpgradeButtonUiController>(
        upgradeButtonScreenUiModel, upgradesUiModel->upgradePanel, upgradePanelUiController, resources, vehiclesController,
        toShop);
    register_(upgradeButtonController);

    const auto rewardInfo = std::make_shared<OfflineRewardInfoUiModel>();
    idleUpgradeUiModel = std::make_shared<OfflineUpgradeUiModel>();
    // The same `rewardInfo` object goes into the model and to the controller, so changes the
    // controller makes to it are visible through the model. It is set before the view receives the
    // model.
    idleUpgradeUiModel->rewardInfo.SetValue(rewardInfo);
    const auto idleConfiguration = gameManager->IdleUpgradesConfiguration();
    // Without an idle configuration the upgrade cost is passed as null, and so is the
    // configuration itself.
    idleUpgradeUiController = std::make_shared<OfflineRewardUiController>(
        idleUpgradeUiModel, rewardInfo, gameManager->OfflineUpgradeController(),
        idleConfiguration ? idleConfiguration->UpgradeCost() : nullptr, resources, idleConfiguration, toShop);
    register_(idleUpgradeUiController);
    if (auto* view = offlineUpgradeScreen.get()) view->Initialize(idleUpgradeUiModel);
}

// Relies on CreateControllers having run: it dereferences the play screen's model,
// `upgradesUiModel` and `stateController`.
void MainMenuTapToPlayManager::CreateBinders() {
    const auto& lifeTime = LifeTime();
    // The play command and the active episode are linked directly on the lifetime, without a
    // binder object.
    MenuRootLinks::BindPlayCommand(*levelsSelectorModel, lifeTime);
    MenuRootLinks::BindActiveEpisode(levelsSelectorModel, gameManager->ProgressController(), levelCountFromEpisodes,
                                     lifeTime);
    const auto resources = gameManager->ResourceController();
    // Empty when the scene has no switcher; the shop and upgrade panel binders both get this one
    // reference, so they follow the same selection.
    const platform::Ref<IVehicleSelectorView> selector(vehiclesTapToPlay.get());
    // The concrete mover is narrowed to its interface, so the binder can just ask it to move to a
    // window.
    AddBinder(std::make_shared<MainMenuStateBinder>(platform::Ref<IStateCameraMover>(cameraMover.get()), stateController));
    AddBinder(std::make_shared<BottomPanelBinder>(bottomPanelController, adsUpgradeController, vehiclesController, resources,
                                                  stateController));
    // Gets just the active window to watch, not the controller, so this binder cannot request a
    // window through that argument.
    AddBinder(std::make_shared<VehicleShopBinder>(vehiclesShopUiController, upgradesUiModel->shopModel, selector,
                                                  upgradesUiModel, stateController->ActiveState(), vehiclesController));
    AddBinder(std::make_shared<UpgradePanelBinder>(upgradePanelUiController, stateController, adsUpgradeController, resources,
                                                   vehiclesController, selector));
    AddBinder(std::make_shared<TopPanelBinder>(topPanelUiController, resources));
    AddBinder(std::make_shared<UpgradeButtonBinder>(upgradeButtonScreenUiModel, resources, upgradeButtonController,
                                                    vehiclesController, adsController));
    const auto profile = gameManager->UserProfile();
    // A missing profile is passed on as null idle data, and the binder is created all the same.
    AddBinder(std::make_shared<OfflineRewardBinder>(profile ? profile->IdleUpgradeData() : nullptr, idleUpgradeUiModel,
                                                    idleUpgradeUiController, gameManager->OfflineUpgradeController(),
                                                    resources, gameManager->DataController()));
    // Made directly on the lifetime like the play screen's links, and before Start requests the
    // default window.
    MenuRootLinks::BindVehicleOnMain(vehicleInstantiater, stateController, vehiclesController, lifeTime);
}

} // namespace rr::ui
