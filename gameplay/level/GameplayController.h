/*
 * Declares the controller that keeps a level's counters in named global variables and tells state
 * machines about changes through named events. The variable names are fixed constants, while the
 * event names are declared fields that can differ between instances. Its subscriptions last from
 * Awake to OnDestroy, except the one for added gold, which can end sooner.
 */
#pragma once

#include "game/IGameManager.h"
#include "gameplay/level/GameplayState.h"
#include "platform/core/Behaviour.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/IDisposable.h"

#include <cstdint>
#include <map>
#include <string>

namespace rr::gameplay {

// The bridge between a level's records and its state machines: counters in global variables,
// events for kills, rescues and state changes, and the level's end handed to the game core.
class GameplayController : public platform::Behaviour {
    RR_COMPONENT(GameplayController)

public:
    // These names are shared with whatever reads the variables, so changing one here means
    // changing it there too.
    static constexpr const char* LevelSavedPeoples = "QD_LEVEL/PEOPLES_SAVED";
    static constexpr const char* LevelZombie = "QD_LEVEL/ZOMBIES_COUNTER";
    static constexpr const char* LevelCounterPeoples = "QD_LEVEL/PEOPLES_COUNTER";
    static constexpr const char* GoldPredictedKey = "QD_LEVEL/GOLD_PREDICTED";
    static constexpr const char* GoldNeedToCollectKey = "QD_LEVEL/GOLD_NEED_TO_COLLECT";
    static constexpr const char* LevelLoaded = "QD_LEVEL/LEVEL_LOADED_FLAG";

    // Used until Awake finds rewards for the level it activates.
    static constexpr std::int32_t kDefaultGoldPerMan = 250;
    static constexpr std::int32_t kDefaultGoldTarget = 1000;

    // Awake copies the failed, progress and finished names into a map, so changing those three
    // afterwards has no effect; the other names are read at each broadcast.
    std::string LevelFailedEvent = "GAMEPLAY/LEVEL_FAILED";
    std::string LevelProgressEvent = "GAMEPLAY/LEVEL_PROGRESS";
    std::string LevelFinishedEvent = "GAMEPLAY/LEVEL_FINISHED";
    std::string ZombieKilledEvent = "QD_LEVEL/ZOMBIE_KILLED";
    std::string ExplosiveZombieKillEvent = "QD_LEVEL/EXPLOSIVE_ZOMBIE_KILLED";
    std::string ManSavedEvent = "QD_LEVEL/MAN_SAVED";
    std::string ManLeftSavedEvent = "QD_LEVEL/MAN_SAVED_LEFT";
    std::string ManRightSavedEvent = "QD_LEVEL/MAN_SAVED_RIGHT";

    std::int32_t GoldPerMan() const { return goldPerMan; }

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("LevelFailedEvent", LevelFailedEvent);
        f("LevelProgressEvent", LevelProgressEvent);
        f("LevelFinishedEvent", LevelFinishedEvent);
        f("ZombieKilledEvent", ZombieKilledEvent);
        f("ExplosiveZombieKillEvent", ExplosiveZombieKillEvent);
        f("ManSavedEvent", ManSavedEvent);
        f("ManLeftSavedEvent", ManLeftSavedEvent);
        f("ManRightSavedEvent", ManRightSavedEvent);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Reset();
    // Acts on a request without storing the state, so repeating a request repeats its event.
    void SetState(GameplayState state);
    void OnFailedState();
    void OnLevelFinished();
    void Subscribe();
    void EndGoldSubscription();
    float GoldPerZombie() const;

    std::map<GameplayState, std::string> stateEvent;
    platform::Ref<game::IGameManager> gameManager;
    // Held apart from subscriptions_ so that a failed or finished level can stop it while the
    // others go on.
    platform::rx::DisposablePtr goldDisposable;
    // Multiplied by the number of people in each rescue message.
    std::int32_t goldPerMan = kDefaultGoldPerMan;
    // A completion of this level went out on the bus (the screen's or this controller's own).
    bool completionReported_ = false;
    platform::rx::CompositeDisposable subscriptions_;
};

} // namespace rr::gameplay
