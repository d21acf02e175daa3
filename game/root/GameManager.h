/*
 * Declares the object that owns the game's services and hands them out through IGameManager.
 * Components and the configuration are public fields that a field visitor can reach, while the
 * services built in code are private shared pointers. Most getters return the stored member
 * converted to its interface, so callers depend on the interface and get null while that member is
 * still empty. Awake takes over the wake step and leads to Initialize, which has to fill the
 * members before the getters are useful.
 */
#pragma once

#include "devtools/console/GameConsoleController.h"
#include "framework/gamesystem/GameStateComponent.h"
#include "game/IGameManager.h"
#include "game/config/GameConfiguration.h"
#include "game/config/ProfileConfiguration.h"
#include "game/idle/OfflineUpgradeController.h"
#include "game/persistence/GameDataController.h"
#include "game/persistence/GameInfoController.h"
#include "game/progress/ProgressController.h"
#include "game/quests/QuestController.h"
#include "game/resources/GameResourceController.h"
#include "game/state/GameStateController.h"
#include "game/state/SceneController.h"
#include "game/upgrades/AdsUpgradeController.h"
#include "game/vehicles/VehiclesController.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/GameAnalyticsHandler.h"
#include "services/analytics/PurchaseTracker.h"
#include "services/analytics/SdkStartupComponents.h"
#include "services/remote/FirebaseRemoteConfigurationLoader.h"
#include "services/remote/RemoteModelProvider.h"
#include "services/remote/RemoteSettingsController.h"

#include <memory>

namespace rr::game {

// The one composition root: loads the configuration, builds every service in a fixed order with its
// own lifetime, adds the binders and only then publishes itself as Instance. Lives for the process.
class GameManager final : public framework::GameStateComponent, public IGameManager {
    RR_COMPONENT(GameManager)

public:
    // Set by the "GameManager" template.
    platform::Ref<game::SceneController> sceneController;
    platform::Ref<devtools::GameConsoleController> consoleController;
    platform::Ref<game::QuestController> questController;
    // This is the one visited field that is a shared pointer rather than a platform Ref, so its
    // ownership is counted and not tied to a component.
    std::shared_ptr<GameConfiguration> gameConfiguration;
    platform::Ref<services::GameAnalyticsHandler> gameAnalytics;
    platform::Ref<services::TenjinController> tenjin;
    platform::Ref<services::AppsFlyerController> appsFlyer;

    // Hides the inherited function of the same name and forwards to it. The result is typed as the
    // interface, so the public fields above cannot be reached through it without a cast.
    static platform::Ref<IGameManager> Instance() { return IGameManager::Instance(); }

    // Builds the services and binders; only the wake step calls it, once.
    void Initialize();

    // Returns a shared pointer by value, so a caller that keeps it also keeps the service alive,
    // even past this object. The conversion to the interface needs the full class definition,
    // which is why the concrete headers are included here and not just forward declared.
    std::shared_ptr<IGameStateController> GameStateController() const override { return gameStateController; }
    std::shared_ptr<IProgressController> ProgressController() const override { return progressController; }
    std::shared_ptr<IGameDataController> DataController() const override { return gameDataController; }
    std::shared_ptr<IAdsUpgradeController> AdsUpgradeController() const override {
        return adsUpgradeController;
    }
    // Scene and quest controllers are components, so these two getters return a Ref and not a
    // shared pointer.
    platform::Ref<ISceneController> SceneController() const override { return sceneController; }
    std::shared_ptr<IGameResourceController> ResourceController() const override {
        return resourceController;
    }
    std::shared_ptr<IVehiclesController> VehiclesController() const override { return vehiclesController; }
    platform::Ref<IQuestController> QuestController() const override { return questController; }
    std::shared_ptr<IOfflineUpgradeController> OfflineUpgradeController() const override {
        return offlineUpgradeController;
    }
    std::shared_ptr<IAdsController> AdsController() const override { return adsController; }
    // The field has the concrete controller type, but callers receive only IAnalyticsHandler;
    // anything else the controller offers stays inside this class.
    std::shared_ptr<IAnalyticsHandler> AnalyticsController() const override { return analyticsController; }
    // The parts of the configuration as loaded; reading never loads or copies again.
    std::shared_ptr<IUserProfileData> UserProfile() const override;
    std::shared_ptr<ILevelsMapData> LevelsMap() const override;
    std::shared_ptr<IVehiclesMapData> VehiclesMap() const override;
    std::shared_ptr<ILevelsRewardsData> LevelsRewardsMap() const override;
    std::shared_ptr<IAdsUpgradeConfiguration> AdsUpgradesData() const override;
    std::shared_ptr<IAdsConfiguration> AdsConfiguration() const override;
    std::shared_ptr<IIdleUpgradeConfiguration> IdleUpgradesConfiguration() const override;
    bool EnableRemoteConfig() const override;

    // Visits the base fields first, then the seven public ones. The private services are left out
    // because they are created in code and not set from a template. Each string is the name the
    // visitor sees, so renaming a member does not rename its field.
    void DeclareFields(platform::FieldVisitor& f) override {
        GameStateComponent::DeclareFields(f);
        f("sceneController", sceneController);
        f("consoleController", consoleController);
        f("questController", questController);
        f("gameConfiguration", gameConfiguration);
        f("gameAnalytics", gameAnalytics);
        f("tenjin", tenjin);
        f("appsFlyer", appsFlyer);
    }

protected:
    // Takes the place of the base's wake step.
    void Awake() override;

private:
    void CreateControllers();
    void CreateDataBinders();
    // The per-service handlers in fan-out order.
    services::AnalyticsController::HandlerList CreateAnalyticsHandlers() const;

    // The private members are released in reverse order of declaration: purchaseTracker goes first
    // and profileData last. A service is destroyed at that point only if no other shared pointer
    // still holds it.
    std::shared_ptr<ProfileConfiguration> profileData;
    // The game:: prefix is required. Inside this class the plain name GameStateController means
    // the getter above, not the type. The same applies to the other fields whose class shares its
    // name with a getter, while GameDataController needs no prefix because its getter is called
    // DataController.
    std::shared_ptr<game::GameStateController> gameStateController;
    std::shared_ptr<game::ProgressController> progressController;
    std::shared_ptr<GameDataController> gameDataController;
    // The loader, the model provider and the settings controller have no getters here; outside
    // code sees only EnableRemoteConfig.
    std::shared_ptr<services::FirebaseRemoteConfigurationLoader> remoteConfigurationLoader;
    std::shared_ptr<services::RemoteModelProvider> remoteModelProvider;
    std::shared_ptr<services::RemoteSettingsController> remoteSettingsController;
    std::shared_ptr<game::VehiclesController> vehiclesController;
    std::shared_ptr<GameResourceController> resourceController;
    std::shared_ptr<game::AdsUpgradeController> adsUpgradeController;
    // No getter exposes this one either, so other services must be given it when they are built.
    std::shared_ptr<GameInfoController> gameInfoController;
    std::shared_ptr<game::OfflineUpgradeController> offlineUpgradeController;
    std::shared_ptr<services::AdsController> adsController;
    std::shared_ptr<services::AnalyticsController> analyticsController;
    // Held without a getter, so that the tracker lives at least as long as this object.
    std::shared_ptr<services::PurchaseTracker> purchaseTracker;
};

} // namespace rr::game
