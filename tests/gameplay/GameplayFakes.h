/*
 * Stands in for the game's services so that gameplay code can run under a test's control.
 * FakeManager is the entry point: it hands out the progress, vehicle, reward and game state
 * objects it owns, and nullptr for services that have no fake. Tests fill the public fields, call
 * Publish() before the code under test looks the manager up, then read the same fields back.
 * EventRecorder works apart from the manager and keeps the names of the events it hears.
 */
#pragma once

#include "game/IGameManager.h"
#include "game/progress/IProgressController.h"
#include "game/state/IGameStateController.h"
#include "game/rewards/LevelsRewardsConfiguration.h"
#include "game/vehicles/IVehiclesController.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "platform/core/Behaviour.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmAction.h"
#include "platform/rx/ReactiveProperty.h"
#include "tests/support/StubVehiclesController.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rr::gameplay::fakes {

// A progress service that hands out one next level and records activations.
class FakeProgress final : public game::IProgressController {
public:
    // Backs both LevelsCounter() and TotalLevelsCounter(), so the two cannot differ in a test.
    platform::rx::ReactiveProperty<std::int32_t> counter{0};
    // Completed endless levels; follows nothing by itself.
    platform::rx::ReactiveProperty<std::int32_t> endlessCounter{0};
    platform::rx::ReactiveProperty<LevelPtr> activeLevel;
    platform::rx::ReactiveProperty<EpisodePtr> activeEpisode;
    // The single answer to next, next-episode and random level requests. It stays empty until a
    // test sets it, and activating it does not advance to another.
    LevelPtr nextLevel;
    // Keeps repeats and order: activating A, B, A leaves three entries here, while activeLevel
    // holds just the last.
    std::vector<LevelPtr> activated;
    // GetActiveEpisode() returns a reference, so its empty list has to be a member that outlives
    // the call.
    std::vector<game::LevelInfoModel> none;

    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& LevelsCounter() const override {
        return counter;
    }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& EndlessLevelCounter() const override {
        return endlessCounter;
    }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& TotalLevelsCounter() const override {
        return counter;
    }
    const platform::rx::IReadOnlyReactiveProperty<LevelPtr>& ActiveLevel() const override {
        return activeLevel;
    }
    const platform::rx::IReadOnlyReactiveProperty<EpisodePtr>& ActiveEpisode() const override {
        return activeEpisode;
    }
    // Records the level before publishing it, so an observer that runs inside SetValue() already
    // finds it at the end of activated.
    void ActivateLevel(LevelPtr level) override {
        activated.push_back(level);
        activeLevel.SetValue(level);
    }
    // Episode numbers are ignored throughout: each episode is unlocked, yet has no model, no
    // levels in its stats and is never complete.
    bool IsEpisodeUnlocked(std::int32_t) const override { return true; }
    LevelPtr GetNextLevel() override { return nextLevel; }
    LevelPtr GetNextEpisodeLevel(std::int32_t) override { return nextLevel; }
    LevelPtr GetRandomLevel() override { return nextLevel; }
    const std::vector<game::LevelInfoModel>& GetActiveEpisode() const override { return none; }
    EpisodePtr GetEpisode(std::int32_t) const override { return nullptr; }
    bool IsEpisodeComplete(std::int32_t) override { return false; }
    // Completing a level moves neither counter nor the active level; a test that needs progress
    // sets those fields itself.
    void CompleteActiveLevel() override {}
    void CompleteLevel(std::int32_t, std::int32_t) override {}
    std::pair<std::int32_t, std::int32_t> GetEpisodeLevelsStats(std::int32_t) override { return {0, 0}; }
};

// The garage as the vehicle reads it: the active vehicle, its map entry and its part levels.
class FakeVehicles final : public rr::test::StubVehiclesController {
public:
    // May stay null: GetVehicle() then finds nothing, and FakeManager::VehiclesMap() returns null
    // too.
    std::shared_ptr<game::VehiclesMapConfiguration> map;
    // One set of part levels for all vehicles, since GetVehicleUpgrades() ignores the vehicle id.
    std::map<game::VehicleItemType, std::int32_t> levels;

    std::shared_ptr<game::IVehicleItemData> GetVehicle(std::int32_t id) override {
        return map ? map->GetVehicle(id) : nullptr;
    }
    // Reads the active id at each call, so a change of it shows at the next lookup.
    std::shared_ptr<game::IVehicleItemData> GetActiveVehicle() override { return GetVehicle(active.Value()); }
    game::VehicleUpgradeModel GetVehicleUpgrades(std::int32_t, game::VehicleItemType type) override {
        game::VehicleUpgradeModel model;
        model.Type = type;
        // A part without an entry keeps the model's default level. Using find() instead of
        // operator[] means that asking about a part does not add it to the map.
        if (auto found = levels.find(type); found != levels.end()) model.Level = found->second;
        return model;
    }
};

// The coarse game state, set by the test.
class FakeGameState final : public game::IGameStateController {
public:
    // Starts in Gameplay, so a test that needs no other state can leave it alone.
    platform::rx::ReactiveProperty<game::GameState> state{game::GameState::Gameplay};

    void Dispose() override {}
    const platform::rx::IReadOnlyReactiveProperty<game::GameState>& State() const override { return state; }
    void SetState(game::GameState stateType) override { state.SetValue(stateType); }
};

// The composition root with only what a level reads.
class FakeManager final : public platform::Behaviour, public game::IGameManager {
    RR_COMPONENT(FakeManager)

public:
    // These four exist as soon as the manager does, so their accessors return a usable object
    // unless a test replaces the field. The map inside vehicles is separate and starts null.
    std::shared_ptr<FakeProgress> progress = std::make_shared<FakeProgress>();
    std::shared_ptr<FakeVehicles> vehicles = std::make_shared<FakeVehicles>();
    std::shared_ptr<game::LevelsRewardsConfiguration> rewards =
        std::make_shared<game::LevelsRewardsConfiguration>();
    std::shared_ptr<FakeGameState> gameState = std::make_shared<FakeGameState>();

    // A step apart from construction, so a test can fill the fakes before other code finds this
    // manager as the instance.
    void Publish() { SetInstance(platform::Ref<FakeManager>(this)); }

    std::shared_ptr<game::IGameDataController> DataController() const override { return nullptr; }
    std::shared_ptr<game::IGameStateController> GameStateController() const override { return gameState; }
    std::shared_ptr<game::IAdsUpgradeController> AdsUpgradeController() const override { return nullptr; }
    std::shared_ptr<game::IProgressController> ProgressController() const override { return progress; }
    platform::Ref<game::ISceneController> SceneController() const override { return nullptr; }
    std::shared_ptr<game::IGameResourceController> ResourceController() const override { return nullptr; }
    std::shared_ptr<game::IVehiclesController> VehiclesController() const override { return vehicles; }
    std::shared_ptr<game::IOfflineUpgradeController> OfflineUpgradeController() const override {
        return nullptr;
    }
    platform::Ref<game::IQuestController> QuestController() const override { return nullptr; }
    std::shared_ptr<game::IUserProfileData> UserProfile() const override { return nullptr; }
    std::shared_ptr<game::ILevelsMapData> LevelsMap() const override { return nullptr; }
    // Goes through the vehicles fake, so both routes serve the same map even after a test swaps
    // it.
    std::shared_ptr<game::IVehiclesMapData> VehiclesMap() const override { return vehicles->map; }
    std::shared_ptr<game::ILevelsRewardsData> LevelsRewardsMap() const override { return rewards; }
    std::shared_ptr<game::IAdsUpgradeConfiguration> AdsUpgradesData() const override { return nullptr; }
    std::shared_ptr<game::IAdsConfiguration> AdsConfiguration() const override { return nullptr; }
    std::shared_ptr<game::IIdleUpgradeConfiguration> IdleUpgradesConfiguration() const override {
        return nullptr;
    }
    bool EnableRemoteConfig() const override { return false; }
};

// Hears the broadcast events it is built with and lists them in the order they came.
class EventRecorder {
public:
    // Construction clears the shared log, so a second recorder discards what the first one heard.
    explicit EventRecorder(const std::vector<std::string>& events);
    // Refers to the live log, not a snapshot: later events and Clear() show through the reference.
    const std::vector<std::string>& Heard() const { return Log(); }
    void Clear() { Log().clear(); }

private:
    static std::vector<std::string>& Log();
    std::shared_ptr<platform::fsm::Fsm> machine_;
};

} // namespace rr::gameplay::fakes
