/*
 * Checks the code that mirrors game values into the global variables of the state machines.
 * ScriptGraphBinder gets a ProgressController over a level record and a fake vehicles controller;
 * it waits until the level number global exists, then writes its values and repeats that on
 * changes until its lifetime ends. Two health components do the same for the health component on
 * their object, rounded up. The globals have to be declared by the tests, and the two kinds of
 * mirror differ when one is absent: the binder logs an error, the health mirror stays silent.
 */
#include "game/bridge/ScriptGraphBinder.h"

#include "framework/lifetime/LifeTimeDefinition.h"
#include "game/bridge/HealthScriptGraphValue.h"
#include "game/progress/ProgressController.h"
#include "platform/core/GameObject.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/rx/ReactiveProperty.h"
#include "tests/game/progress/LevelsFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/StubVehiclesController.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace rr::game::test {
namespace {

using platform::fsm::GlobalVariables;

// Vehicles whose milestones are a table: unlock level by id, the next vehicle to unlock.
class FakeVehicles final : public rr::test::StubVehiclesController {
public:
    std::map<std::int32_t, std::int32_t> unlockLevels;
    // -1 means that no vehicle is left to unlock.
    std::int32_t nextVehicle = -1;

    std::int32_t GetNextUnlockedVehicle() override { return nextVehicle; }
    // An id outside the table, -1 included, answers 0, the same as a vehicle that is available
    // from the start.
    std::int32_t GetVehicleUnlockLevel(std::int32_t id) override {
        auto it = unlockLevels.find(id);
        return it == unlockLevels.end() ? 0 : it->second;
    }
};

class ScriptGraphBinderTest : public rr::test::EngineFixture {
protected:
    // The common starting point: ten levels in episode 1, vehicle 1 active with unlock level 0,
    // vehicle 2 next with unlock level 12, and upgrade level 7.
    void SetUp() override {
        EngineFixture::SetUp();
        record = std::make_shared<UserLevelsModel>();
        record->UnlockEpisode(1);
        // The controller shares the record with the fixture, so a test changes the counts on the
        // record and the binder sees them through the controller.
        progress = std::make_shared<ProgressController>(MakeLevelsMap({{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}),
                                                        record);
        vehicles = std::make_shared<FakeVehicles>();
        vehicles->unlockLevels = {{1, 0}, {2, 12}};
        vehicles->active.SetValue(1);
        vehicles->nextVehicle = 2;
        vehicles->upgradeLevel.SetValue(7);
    }
    // The lifetime ends before the engine is torn down, so no subscription is left to react during
    // the teardown. One test has already ended it by then, so a second Terminate must do no harm.
    void TearDown() override {
        lifeTime.Terminate();
        EngineFixture::TearDown();
    }

    // The placeholders -5 and "none" are values the binder does not produce from this fixture's
    // data, so a global that was not written can be recognised.
    static void DeclareAll() {
        GlobalVariables::DeclareString(ScriptGraphBinder::NextLevelName, "none");
        GlobalVariables::DeclareBool(ScriptGraphBinder::IsUnlimitedLevelKey, false);
        GlobalVariables::DeclareInt(ScriptGraphBinder::NextVehicleUnlockLevelKey, -5);
        GlobalVariables::DeclareInt(ScriptGraphBinder::ActiveVehicleUnlockLevelKey, -5);
        GlobalVariables::DeclareInt(ScriptGraphBinder::VehicleUpgradeLevelKey, -5);
        GlobalVariables::DeclareInt(ScriptGraphBinder::LevelNumberValueKey, -5);
    }

    // The binder is a temporary that is gone when the statement ends. Whatever it starts must
    // therefore depend on the lifetime and the shared controllers, not on the binder object.
    void Bind() { ScriptGraphBinder(progress, vehicles).Bind(lifeTime.LifeTime()); }

    // The completed count is set last, so an observer of it already finds the new endless count in
    // place.
    void SetCounts(int completed, int endless) {
        record->endlessLevelsCounter.SetValue(endless);
        record->completeLevelsCounter.SetValue(completed);
    }

    std::shared_ptr<UserLevelsModel> record;
    std::shared_ptr<ProgressController> progress;
    std::shared_ptr<FakeVehicles> vehicles;
    framework::LifeTimeDefinition lifeTime;
};

TEST_F(ScriptGraphBinderTest, WritesNothingBeforeTheGlobalsExistThenEverything) {
    // Activated before binding, so there is a level name waiting to be written as soon as the
    // globals appear.
    progress->ActivateLevel(progress->GetNextLevel());
    // Everything but the level number: the binder keeps waiting.
    GlobalVariables::DeclareString(ScriptGraphBinder::NextLevelName, "none");
    GlobalVariables::DeclareInt(ScriptGraphBinder::VehicleUpgradeLevelKey, -5);
    Bind();
    // Several frames pass with the wait unfulfilled. Neither declared global may change, and
    // waiting must not log errors.
    StepFrames(3);
    EXPECT_EQ(GlobalVariables::GetString(ScriptGraphBinder::NextLevelName), "none");
    EXPECT_EQ(GlobalVariables::GetInt(ScriptGraphBinder::VehicleUpgradeLevelKey), -5);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);

    DeclareAll();
    // One frame is enough for the binder to notice the globals and write them.
    StepFrames(1);
    EXPECT_EQ(GlobalVariables::GetString(ScriptGraphBinder::NextLevelName), "Level_1");
    EXPECT_EQ(GlobalVariables::GetInt(ScriptGraphBinder::LevelNumberValueKey), 1);
    EXPECT_FALSE(GlobalVariables::GetBool(ScriptGraphBinder::IsUnlimitedLevelKey));
    EXPECT_EQ(GlobalVariables::GetInt(ScriptGraphBinder::NextVehicleUnlockLevelKey), 12);
    // 0 is the real unlock level of vehicle 1; the placeholder would have been -5.
    EXPECT_EQ(GlobalVariables::GetInt(ScriptGraphBinder::ActiveVehicleUnlockLevelKey), 0);
    EXPECT_EQ(GlobalVariables::GetInt(ScriptGraphBinder::VehicleUpgradeLevelKey), 7);

    // And again on every change.
    vehicles->upgradeLevel.SetValue(8);
    // No frame is stepped from here on, so each change has to reach its global during SetValue
    // itself.
    EXPECT_EQ(GlobalVariables::GetInt(ScriptGraphBinder::VehicleUpgradeLevelKey), 8);
    // A plain field that notifies nobody. It has to change before the active vehicle does, because
    // that change is what makes the binder read it again.
    vehicles->nextVehicle = -1;
    vehicles->active.SetValue(2);
    EXPECT_EQ(GlobalVariables::GetInt(ScriptGraphBinder::ActiveVehicleUnlockLevelKey), 12);
    EXPECT_EQ(GlobalVariables::GetInt(ScriptGraphBinder::NextVehicleUnlockLevelKey), 0);

    // A null level leaves the name as it was.
    progress->ActivateLevel(nullptr);
    EXPECT_EQ(GlobalVariables::GetString(ScriptGraphBinder::NextLevelName), "Level_1");
}

// The completed count already contains the endless levels, so the two must not be added. In the
// table, unlimited becomes true once completed reaches the episode's ten levels, whatever endless
// is.
struct LevelNumberCase {
    int completed;
    int endless;
    int levelNumber;
    bool unlimited;
};

class LevelNumberTable : public ScriptGraphBinderTest,
                         public ::testing::WithParamInterface<LevelNumberCase> {};

// The number is the completed count + 1 at binding and after every later change, endless levels
// included (they are part of the completed count).
TEST_P(LevelNumberTable, IsTheCompletedCountPlusOne) {
    const auto c = GetParam();
    // Set before binding, so the first check covers the initial write: 4 + 1 = 5. The row's own
    // counts then test the path through a later change.
    SetCounts(4, 1);
    DeclareAll();
    Bind();
    StepFrames(1);
    EXPECT_EQ(GlobalVariables::GetInt(ScriptGraphBinder::LevelNumberValueKey), 5);

    SetCounts(c.completed, c.endless);
    EXPECT_EQ(GlobalVariables::GetInt(ScriptGraphBinder::LevelNumberValueKey), c.levelNumber);
    EXPECT_EQ(GlobalVariables::GetBool(ScriptGraphBinder::IsUnlimitedLevelKey), c.unlimited);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, LevelNumberTable,
    ::testing::Values(LevelNumberCase{5, 1, 6, false},  // an authored level after an endless one
                      LevelNumberCase{6, 2, 7, false},  // another endless level
                      LevelNumberCase{9, 0, 10, false}, // one short of the episode's 10
                      LevelNumberCase{10, 0, 11, true}, LevelNumberCase{12, 3, 13, true},
                      // A saved count at the maximum must not wrap to a negative level number.
                      LevelNumberCase{std::numeric_limits<std::int32_t>::max(), 0,
                                      std::numeric_limits<std::int32_t>::max(), true}));

// The level number is among the two declared globals, so the binder stops waiting and starts to
// write. Each absent global then costs one logged error without holding up the rest.
TEST_F(ScriptGraphBinderTest, MissingGlobalsAreLoggedAndTheOthersStillWritten) {
    GlobalVariables::DeclareInt(ScriptGraphBinder::LevelNumberValueKey, 0);
    GlobalVariables::DeclareInt(ScriptGraphBinder::VehicleUpgradeLevelKey, 0);
    Bind();
    StepFrames(1);
    EXPECT_EQ(GlobalVariables::GetInt(ScriptGraphBinder::VehicleUpgradeLevelKey), 7);
    // The level name is left out of this list, because no level has been activated yet and so
    // there is no name to write.
    for (const char* name :
         {ScriptGraphBinder::IsUnlimitedLevelKey, ScriptGraphBinder::NextVehicleUnlockLevelKey,
          ScriptGraphBinder::ActiveVehicleUnlockLevelKey}) {
        EXPECT_TRUE(
            log.Contains(platform::LogLevel::Error, std::string("GlobalVariables : ") + name + " is NULL"))
            << name;
    }
    // Cleared so that the message expected next can only come from the activation.
    log.Clear();
    progress->ActivateLevel(progress->GetNextLevel());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "GlobalVariables : NEXT LEVEL NAME is NULL"));
}

TEST_F(ScriptGraphBinderTest, AnEndedLifetimeStopsTheMirror) {
    DeclareAll();
    Bind();
    // Ended after Bind but before the first frame, so the pending wait has to be dropped too. All
    // globals exist, and otherwise the level number would become 1 in that frame.
    lifeTime.Terminate();
    StepFrames(1);
    EXPECT_EQ(GlobalVariables::GetInt(ScriptGraphBinder::LevelNumberValueKey), -5);
}

// Is both a component and an IHealthSystem, so the mirrors can find it on their own game object
// through the interface.
class FakeHealth final : public platform::Behaviour, public IHealthSystem {
    RR_COMPONENT(FakeHealth)

public:
    platform::rx::ReactiveProperty<float> health{0.1f};
    platform::rx::ReactiveProperty<float> maxHealth{150.0f};
    const platform::rx::IReadOnlyReactiveProperty<float>& Health() const override { return health; }
    const platform::rx::IReadOnlyReactiveProperty<float>& MaxHealth() const override { return maxHealth; }
};

using HealthMirrorTest = rr::test::EngineFixture;

TEST_F(HealthMirrorTest, MirrorsTheCeilingOfEachValue) {
    // No key is set on the mirrors in this test, so these two names have to match their default
    // keys.
    GlobalVariables::DeclareInt("GAMEPLAY/PLAYER_HEALTH", -1);
    GlobalVariables::DeclareInt("GAMEPLAY/PLAYER_MAX_HEALTH", -1);
    auto player = platform::GameObject::Create("Player");
    // Added ahead of the mirrors, so the health source is in place when they start.
    auto health = player->AddComponent<FakeHealth>();
    player->AddComponent<HealthScriptGraphValue>();
    player->AddComponent<MaxHealthScriptGraphValue>();
    StepFrames(1);
    // The initial 0.1 is rounded up to 1, so any health above zero shows as at least 1.
    EXPECT_EQ(GlobalVariables::GetInt("GAMEPLAY/PLAYER_HEALTH"), 1);
    EXPECT_EQ(GlobalVariables::GetInt("GAMEPLAY/PLAYER_MAX_HEALTH"), 150);
    // 99.2 goes up to 100, a whole number stays as it is, and the ceiling of -0.5 is 0. Each value
    // must arrive without a frame in between.
    for (auto [value, expected] : {std::pair{99.2f, 100}, {100.0f, 100}, {-0.5f, 0}}) {
        health->health.SetValue(value);
        EXPECT_EQ(GlobalVariables::GetInt("GAMEPLAY/PLAYER_HEALTH"), expected) << value;
    }
}

TEST_F(HealthMirrorTest, AnUndeclaredGlobalIsIgnoredSilently) {
    auto player = platform::GameObject::Create("Player");
    player->AddComponent<FakeHealth>();
    auto mirror = player->AddComponent<HealthScriptGraphValue>();
    // Set after the component was added but before the first frame, so the mirror must not read
    // its key before it starts.
    mirror->healthValueKey = "Custom/HP";
    StepFrames(1);
    // The mirror only writes to globals that exist and does not create one.
    EXPECT_FALSE(GlobalVariables::Has("Custom/HP"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

} // namespace
} // namespace rr::game::test
