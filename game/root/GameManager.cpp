/*
 * Builds the running game from the configuration set on the root object's template. Awake rejects
 * a second manager; Initialize loads the profile, creates the controllers, connects them with
 * binders and initialises the quest controller; only then is the manager registered as the
 * instance. Order carries the dependencies: each controller is constructed after those it
 * receives, and the binders after the controllers. Services tied to the manager's lifetime are
 * disposed with it. The accessors at the end hand out profile data, or null when none was loaded.
 */
#include "game/root/GameManager.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/logging/GameLog.h"
#include "game/bridge/ScriptGraphBinder.h"
#include "game/messages/GameMessages.h"
#include "game/persistence/GameSaveBinder.h"
#include "game/state/GameStateBinder.h"
#include "game/upgrades/AdsUpgradeDataBinder.h"
#include "game/utils/SaturatingInt.h"
#include "game/vehicles/VehicleUpgradeData.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/rx/MessageBroker.h"
#include "services/ads/AdsBinder.h"
#include "services/analytics/AnalyticsBinder.h"
#include "services/analytics/AnalyticsConfiguration.h"
#include "services/analytics/AppMetricaEventManager.h"
#include "services/analytics/AppsFlyerEventManager.h"
#include "services/analytics/FacebookEventManager.h"
#include "services/analytics/FirebaseEventManager.h"
#include "services/analytics/MyTrackerEventManager.h"
#include "services/analytics/SceneAnalyticsHandler.h"
#include "services/analytics/TenjinEventManager.h"
#include "services/purchases/Client.h"
#include "services/remote/RemoteSettingsBinder.h"

namespace rr::game {
namespace {

// Ties a service built on GameController; its interface reaches the disposable through a second
// path, so the conversion is named here.
template <class T>
std::shared_ptr<T> TieService(std::shared_ptr<T> service, framework::ILifeTime& lifeTime) {
    lifeTime.AddDispose(std::static_pointer_cast<framework::GameController>(service));
    return service;
}

} // namespace

void GameManager::Awake() {
    // A manager is already registered, so this object removes itself before it loads or builds
    // anything.
    if (Instance()) {
        platform::Log::Error("Destroy second GameManager");
        platform::Destroy(platform::Ref<platform::GameObject>(&gameObject()));
        return;
    }
    if (!gameConfiguration) {
        framework::GameLog::LogError(
            "GameManager: the template sets no game configuration; nothing is built");
        return;
    }
    profileData = gameConfiguration->Load();
    Initialize();
    // Initialize leaves the profile null when it cannot be loaded. Nothing was built then, so the
    // manager must not be registered as the instance.
    if (!profileData) return;
    platform::Application::SetTargetFrameRate(gameConfiguration->targetFrameRate);
    // Set after the build, so code that runs inside Initialize does not yet find this manager
    // through Instance().
    SetInstance(platform::Ref<GameManager>(this));
    platform::DontDestroyOnLoad(platform::Ref<platform::GameObject>(&gameObject()));
}

void GameManager::Initialize() {
    profileData = gameConfiguration ? gameConfiguration->Load() : nullptr;
    if (!profileData) {
        framework::GameLog::LogError("GameManager: no profile configuration; nothing is built");
        return;
    }
    // The binders receive the controllers, so these must exist first; the quest controller comes
    // last and gets the data controller made here.
    CreateControllers();
    CreateDataBinders();
    if (questController) {
        questController->Init(profileData->UserProfile(), gameDataController);
    } else {
        framework::GameLog::LogError("GameManager: the template sets no quest controller");
    }
}

void GameManager::CreateControllers() {
    using framework::RxLifetimeExtension;
    const auto& lifeTime = LifeTime();
    // Every record read below is read after the data controller has loaded the saved profile.
    const auto& profile = profileData->Profile();

    if (sceneController) {
        // Registered before Initialize, and with its own copy of the reference, so clean-up does
        // not depend on this manager's member.
        lifeTime->AddCleanUpAction([scenes = sceneController] {
            if (scenes) scenes->Dispose();
        });
        sceneController->Initialize();
    } else {
        framework::GameLog::LogError("GameManager: the template sets no scene controller");
    }
    // Read before the data controller loads the saved profile over the configured one, since
    // FallBackToKnownVehicle below needs the configured vehicle.
    const std::int32_t configuredVehicle = profile->vehiclesModel->activeVehicle.Value();
    gameDataController = RxLifetimeExtension::AddTo(
        std::make_shared<GameDataController>(profile, profileData->levelsMap), lifeTime);
    if (const auto vehicles = profileData->VehiclesMap())
        VehiclesController::FallBackToKnownVehicle(*profile->vehiclesModel, *vehicles, configuredVehicle);
    // The first reload only starts here; its values arrive frames later, so the boot never waits.
    remoteConfigurationLoader = std::make_shared<services::FirebaseRemoteConfigurationLoader>();
    remoteModelProvider = std::make_shared<services::RemoteModelProvider>(remoteConfigurationLoader);
    // Takes the provider, which in turn takes the loader, so the three are created in that order.
    remoteSettingsController =
        TieService(std::make_shared<services::RemoteSettingsController>(
                       profile->remoteModel, remoteModelProvider, profileData->EnableRemoteConfig()),
                   *lifeTime);
    adsController =
        TieService(std::make_shared<services::AdsController>(profileData->AdsConfiguration()), *lifeTime);
    gameInfoController = RxLifetimeExtension::AddTo(
        std::make_shared<GameInfoController>(profile->playerModel->gameInfo, gameDataController), lifeTime);
    // Created before the vehicles, console and offline upgrade services, which all receive it.
    resourceController =
        TieService(std::make_shared<GameResourceController>(profile->resourcesModel), *lifeTime);
    adsUpgradeController =
        TieService(std::make_shared<game::AdsUpgradeController>(profile->playerModel->adsUpgradeLevel,
                                                                profileData->AdsUpgradesData()),
                   *lifeTime);
    // The same loaded map the data controller holds: LevelsMap() of the configuration copies anew.
    progressController = TieService(
        std::make_shared<game::ProgressController>(profileData->levelsMap, profile->levelsModel), *lifeTime);
    vehiclesController = RxLifetimeExtension::AddTo(
        std::make_shared<game::VehiclesController>(profile->vehiclesModel, profileData->VehiclesMap(),
                                                   adsUpgradeController, resourceController),
        lifeTime);
    // The scene controller is passed on even when the template sets none, so it can be empty here.
    gameStateController = TieService(
        std::make_shared<game::GameStateController>(profile->remoteModel, gameInfoController,
                                                    gameDataController, progressController, sceneController),
        *lifeTime);
    if (consoleController) {
        lifeTime->AddCleanUpAction([console = consoleController] {
            if (console) console->Dispose();
        });
        // Four of the controllers go in, hence the place after gameStateController, the last of
        // them to be created.
        consoleController->Initialize(adsController, resourceController, gameStateController, progressController,
                                      profileData->levelsMap, profile->remoteModel->GameConsoleEnabled(),
                                      profile->remoteModel->CheatModeEnabled());
    } else {
        framework::GameLog::LogError("GameManager: the template sets no developer console");
    }
    // Created before the purchase tracker and the analytics binder, which both receive it.
    analyticsController =
        TieService(std::make_shared<services::AnalyticsController>(CreateAnalyticsHandlers()), *lifeTime);
    // The purchase-report server is a setting; only an https address is taken.
    if (const auto analytics =
            platform::Resources::Load<services::AnalyticsConfiguration>(services::AnalyticsConfiguration::kPath))
        services::Client::SetHost(analytics->purchaseReportHost);
    purchaseTracker =
        RxLifetimeExtension::AddTo(std::make_shared<services::PurchaseTracker>(analyticsController), lifeTime);
    // The one service not tied to the root's lifetime.
    offlineUpgradeController = std::make_shared<game::OfflineUpgradeController>(
        profile->OfflineRewardModel, profileData->IdleUpgradesConfiguration(), adsController,
        resourceController);
}

// Builds the list of event receivers: six are created in every case, the seventh wraps the
// gameAnalytics reference and is added only when that is set.
services::AnalyticsController::HandlerList GameManager::CreateAnalyticsHandlers() const {
    using HandlerList = services::AnalyticsController::HandlerList;
    HandlerList handlers{std::make_shared<services::AppMetricaEventManager>(),
                         std::make_shared<services::AppsFlyerEventManager>(),
                         std::make_shared<services::FacebookEventManager>(),
                         std::make_shared<services::FirebaseEventManager>(),
                         std::make_shared<services::MyTrackerEventManager>(),
                         std::make_shared<services::TenjinEventManager>(tenjin ? tenjin->ApiKey() : std::string())};
    if (gameAnalytics) {
        handlers.push_back(std::make_shared<services::SceneAnalyticsHandler<services::GameAnalyticsHandler>>(gameAnalytics));
    } else {
        framework::GameLog::LogError("GameManager: the template sets no GameAnalytics handler");
    }
    return handlers;
}

// Subscribes to messages and adds the binders that link the controllers to each other. It relies
// on CreateControllers having filled every controller used here, and does not test them for null.
void GameManager::CreateDataBinders() {
    using framework::RxLifetimeExtension;
    // Level completion comes first, so the active level is completed before any other subscriber
    // of the message (state switch, ads, save) runs.
    RxLifetimeExtension::AddTo(
        platform::rx::MessageBroker::Default().Receive<LevelCompleteMessage>().Subscribe(
            [progress = progressController](const LevelCompleteMessage&) {
                // The handler holds its own pointer to the progress controller rather than to this
                // manager, so the pointer stays valid for as long as the subscription lives.
                progress->CompleteActiveLevel();
            }),
        LifeTime());
    // The upgrade current at start-up is replayed on subscription and not published.
    RxLifetimeExtension::AddTo(
        vehiclesController->LastVehicleUpgrade().Skip(1).Subscribe([](const VehicleUpgradeData& upgrade) {
            // The level goes out one higher than stored: Level 0 is published as 1. Add is used
            // instead of a plain + 1, which could overflow at the largest int.
            platform::rx::MessageBroker::Default().Publish(VehicleItemUpgradeMessage{
                upgrade.Id, upgrade.Upgrade.Type, SaturatingInt::Add(upgrade.Upgrade.Level, 1),
                upgrade.Upgrade.Porgress});
        }),
        LifeTime());
    AddBinder(std::make_shared<GameStateBinder>(gameStateController));
    // May be null; both switches are then null as well. Otherwise each carries the address of a
    // flag of this configuration, so the binder can see the live value rather than a copy.
    const auto ads = profileData->AdsConfiguration();
    using Switch = services::AdsBinder::Switch;
    AddBinder(std::make_shared<services::AdsBinder>(adsController, ads ? Switch(ads, &ads->IsBannerEnabled()) : nullptr,
                                                    ads ? Switch(ads, &ads->IsInterstitialEnabled()) : nullptr));
    AddBinder(std::make_shared<GameSaveBinder>(gameDataController, vehiclesController, progressController));
    AddBinder(std::make_shared<AdsUpgradeDataBinder>(adsUpgradeController, vehiclesController));
    // Gets the loaded levelsMap and adsUpgrades members themselves. Passing LevelsMap() would hand
    // over a separate copy, and changes made to that would not reach the map progressController
    // holds.
    AddBinder(std::make_shared<services::RemoteSettingsBinder>(
        remoteSettingsController, profileData->AdsConfiguration(), profileData->levelsMap,
        profileData->adsUpgrades, progressController));
    // Takes offlineUpgradeController, the last one created, so it cannot be built before
    // CreateControllers has finished.
    AddBinder(std::make_shared<services::AnalyticsBinder>(analyticsController, gameStateController,
                                                          progressController, vehiclesController, adsController,
                                                          offlineUpgradeController));
    AddBinder(std::make_shared<ScriptGraphBinder>(progressController, vehiclesController));
}

// Null until a profile has been loaded, and also when loading failed; the pointer accessors below
// follow the same rule.
std::shared_ptr<IUserProfileData> GameManager::UserProfile() const {
    return profileData ? profileData->UserProfile() : nullptr;
}
// Goes through the profile's LevelsMap() and not the levelsMap member that the progress controller
// was given.
std::shared_ptr<ILevelsMapData> GameManager::LevelsMap() const {
    return profileData ? profileData->LevelsMap() : nullptr;
}
std::shared_ptr<IVehiclesMapData> GameManager::VehiclesMap() const {
    return profileData ? profileData->VehiclesMap() : nullptr;
}
std::shared_ptr<ILevelsRewardsData> GameManager::LevelsRewardsMap() const {
    return profileData ? profileData->LevelsRewardsMap() : nullptr;
}
std::shared_ptr<IAdsUpgradeConfiguration> GameManager::AdsUpgradesData() const {
    return profileData ? profileData->AdsUpgradesData() : nullptr;
}
std::shared_ptr<IAdsConfiguration> GameManager::AdsConfiguration() const {
    return profileData ? profileData->AdsConfiguration() : nullptr;
}
std::shared_ptr<IIdleUpgradeConfiguration> GameManager::IdleUpgradesConfiguration() const {
    return profileData ? profileData->IdleUpgradesConfiguration() : nullptr;
}
// The test for a null profile comes first; without a profile, remote configuration counts as
// disabled.
bool GameManager::EnableRemoteConfig() const {
    return profileData && profileData->EnableRemoteConfig();
}

} // namespace rr::game
