/*
 * Turns level messages on the global bus into counter changes in global variables and events
 * broadcast to state machines. On wake it settles the gold values, zeroes the counters and
 * subscribes; after that, messages drive it until it is destroyed. State requests pass through
 * SetState, which does the closing work of a failed or ended level and then broadcasts the event
 * mapped to that state, if there is one.
 */
#include "gameplay/level/GameplayController.h"

#include "framework/logging/GameLog.h"
#include "game/messages/AddPredictedGoldMessage.h"
#include "game/messages/GameMessages.h"
#include "game/progress/IProgressController.h"
#include "game/rewards/LevelsRewardsConfiguration.h"
#include "gameplay/level/LevelMessages.h"
#include "platform/core/Log.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/rx/MessageBroker.h"

#include <cmath>
#include <fmt/format.h>

namespace rr::gameplay {
namespace {

using platform::fsm::GlobalVariables;

void AddToGlobal(const char* name, std::int32_t amount) {
    GlobalVariables::SetInt(name, GlobalVariables::GetInt(name) + amount);
}

} // namespace

void GameplayController::Awake() {
    gameManager = game::IGameManager::Instance();
    goldPerMan = kDefaultGoldPerMan;
    std::int32_t goldTarget = kDefaultGoldTarget;
    auto* manager = gameManager.get();
    if (!manager)
        platform::Log::Error("GameplayController: no game manager; the level keeps its default gold values");
    auto progress = manager ? manager->ProgressController() : nullptr;
    // Rewards are looked up only for a level activated here. If an episode and level are already
    // active, 250 gold per man and a target of 1000 stay in force.
    if (progress && (!progress->ActiveEpisode().Value() || !progress->ActiveLevel().Value())) {
        auto level = progress->GetNextLevel();
        progress->ActivateLevel(level);
        auto rewards = manager->LevelsRewardsMap();
        if (level && rewards) {
            goldTarget = rewards->GetLevelGoldTarget(level->Id());
            const auto survivor = rewards->GetSurvivorRewards(level->Id());
            // Rewards without a gold entry leave the default per man, while the target above still
            // comes from the rewards.
            if (auto gold = survivor.find(game::ResourceType::Gold); gold != survivor.end())
                goldPerMan = gold->second;
        }
    }
    // emplace would keep an existing entry, so the map is emptied first. States given no entry,
    // such as FinishPoint, are only logged by SetState.
    stateEvent.clear();
    stateEvent.emplace(GameplayState::Failed, LevelFailedEvent);
    stateEvent.emplace(GameplayState::End, LevelFinishedEvent);
    stateEvent.emplace(GameplayState::Info, LevelProgressEvent);
    // Must come before Subscribe: Reset ends the gold subscription, so the reverse order would
    // drop the one just made.
    Reset();
    GlobalVariables::SetInt(GoldNeedToCollectKey, goldTarget);
    Subscribe();
}

void GameplayController::Subscribe() {
    auto& bus = platform::rx::MessageBroker::Default();
    subscriptions_.Add(bus.Receive<RegisterUnsavedPeopleMessage>().Subscribe(
        [](const RegisterUnsavedPeopleMessage& m) { AddToGlobal(LevelCounterPeoples, m.Count); }));
    subscriptions_.Add(bus.Receive<PeopleSavedMessage>().Subscribe([this](const PeopleSavedMessage& m) {
        AddToGlobal(LevelSavedPeoples, m.PeopleSaved);
        platform::fsm::Broadcast(ManSavedEvent);
        // At 250 gold per man, a message for 2 people adds 500.
        AddToGlobal(GoldPredictedKey, m.PeopleSaved * goldPerMan);
        // The side is optional, so it is tested for presence before its value picks the right or
        // left event.
        if (m.RightSide) platform::fsm::Broadcast(*m.RightSide ? ManRightSavedEvent : ManLeftSavedEvent);
    }));
    subscriptions_.Add(bus.Receive<ZombieKill>().Subscribe([this](const ZombieKill& m) {
        AddToGlobal(LevelZombie, m.zombieKill);
        // Halves go to even; the small offset makes x.5 round up.
        const auto perZombie = static_cast<std::int32_t>(std::nearbyint(GoldPerZombie() + 0.0001f));
        // Rounding comes before multiplying: at 2.5 gold per zombie, 3 kills add 3 * 3 = 9.
        AddToGlobal(GoldPredictedKey, m.zombieKill * perZombie);
        platform::fsm::Broadcast(ZombieKilledEvent);
    }));
    goldDisposable = bus.Receive<game::AddPredictedGoldMessage>().Subscribe(
        [](const game::AddPredictedGoldMessage& m) { AddToGlobal(GoldPredictedKey, m.Count); });
    subscriptions_.Add(bus.Receive<ExplosiveZombieKill>().Subscribe(
        [this](const ExplosiveZombieKill&) { platform::fsm::Broadcast(ExplosiveZombieKillEvent); }));
    subscriptions_.Add(bus.Receive<ResetZombieKilled>().Subscribe(
        [](const ResetZombieKilled&) { GlobalVariables::SetInt(LevelZombie, 0); }));
    // This also hears the message OnLevelFinished publishes, so a second End request reports no
    // further completion.
    subscriptions_.Add(bus.Receive<game::LevelCompleteMessage>().Subscribe(
        [this](const game::LevelCompleteMessage&) { completionReported_ = true; }));
    subscriptions_.Add(bus.Receive<ActivateGameplayStateMessage>().Subscribe(
        [this](const ActivateGameplayStateMessage& m) { SetState(m.GameplayState); }));
}

float GameplayController::GoldPerZombie() const {
    auto* manager = gameManager.get();
    auto rewards = manager ? manager->LevelsRewardsMap() : nullptr;
    // Without a manager or a rewards map, each zombie is worth 1 gold.
    return rewards ? rewards->GoldPerZombie() : 1.0f;
}

// Stops only the gold added through AddPredictedGoldMessage; kills and rescues still raise the
// prediction. Clearing the pointer lets this be called repeatedly, as when a level fails and is
// then destroyed.
void GameplayController::EndGoldSubscription() {
    if (goldDisposable) goldDisposable->Dispose();
    goldDisposable.reset();
}

// The gold target is left as it is; only the counters, the prediction and the loaded flag go back.
void GameplayController::Reset() {
    GlobalVariables::SetInt(LevelSavedPeoples, 0);
    GlobalVariables::SetInt(LevelZombie, 0);
    GlobalVariables::SetInt(LevelCounterPeoples, 0);
    GlobalVariables::SetInt(GoldPredictedKey, 0);
    EndGoldSubscription();
    GlobalVariables::SetBool(LevelLoaded, false);
}

void GameplayController::SetState(GameplayState state) {
    framework::GameLog::LogRuntime(fmt::format("LEVEL STATE {0}", ToString(state)));
    // The handler runs before the broadcast, so when the End event goes out the counters are
    // already zero.
    if (state == GameplayState::End)
        OnLevelFinished();
    else if (state == GameplayState::Failed)
        OnFailedState();
    if (auto found = stateEvent.find(state); found != stateEvent.end()) {
        platform::fsm::Broadcast(found->second);
        framework::GameLog::LogRuntime(
            fmt::format("LEVEL FIRE FSM EVENT {0} : {1}", ToString(state), found->second));
    }
}

void GameplayController::OnFailedState() {
    EndGoldSubscription();
    platform::rx::MessageBroker::Default().Publish(ScreenViewMessage{ScreenType::DeathScreen});
}

void GameplayController::OnLevelFinished() {
    Reset();
    // A level is completed once: after the screen's report, `End` only closes the level.
    if (!completionReported_) platform::rx::MessageBroker::Default().Publish(game::LevelCompleteMessage{false});
}

void GameplayController::OnDestroy() {
    // Handlers capture this controller and must not outlive it. The gold subscription is not in
    // the composite and is ended separately.
    subscriptions_.Dispose();
    EndGoldSubscription();
}

} // namespace rr::gameplay
