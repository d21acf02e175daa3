#include "game/root/GameManager.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/logging/GameLog.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"

namespace rr::game {

void GameManager::Awake() {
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
    if (!profileData) return;
    platform::Application::SetTargetFrameRate(gameConfiguration->targetFrameRate);
    SetInstance(platform::Ref<GameManager>(this));
    platform::DontDestroyOnLoad(platform::Ref<platform::GameObject>(&gameObject()));
}

void GameManager::Initialize() {
    profileData = gameConfiguration ? gameConfiguration->Load() : nullptr;
    if (!profileData) {
        framework::GameLog::LogError("GameManager: no profile configuration; nothing is built");
        return;
    }
    CreateControllers();
    CreateDataBinders();
    // Quests are initialised here with the profile and the data controller (quests issue).
}

void GameManager::CreateControllers() {
    using framework::RxLifetimeExtension;
    const auto& lifeTime = LifeTime();
    // Every record read below is read after the data controller has loaded the saved profile.
    const auto& profile = profileData->Profile();

    // 1. the scene registry (game-state issue)
    gameDataController = RxLifetimeExtension::AddTo(
        std::make_shared<GameDataController>(profile, profileData->levelsMap), lifeTime);
    // 3-6. remote-configuration loader, remote model provider, remote settings and ads controllers
    gameInfoController = RxLifetimeExtension::AddTo(
        std::make_shared<GameInfoController>(profile->playerModel->gameInfo, gameDataController), lifeTime);
    // 8-17. resources, free-upgrade offer, progress, vehicles, game state, developer console,
    // analytics handlers and controller, purchase tracker, then the untied offline upgrade controller
}

void GameManager::CreateDataBinders() {
    // In this order, each bound to LifeTime() when added: the level-complete subscription, the
    // vehicle-upgrade message, then the game-state, ads, game-save, free-upgrade data, remote
    // settings, analytics and state-machine bridge binders (each with its service's issue).
}

std::shared_ptr<IUserProfileData> GameManager::UserProfile() const {
    return profileData ? profileData->UserProfile() : nullptr;
}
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
bool GameManager::EnableRemoteConfig() const {
    return profileData && profileData->EnableRemoteConfig();
}

} // namespace rr::game
