/*
 * Exercises the actions that talk to the game's services: resources, predicted gold, game state,
 * boss levels and analytics. Most tests run over the booted root, where an action's effect is
 * compared with the resource controller, the preferences store, the message bus or the log. The
 * last fixture skips the boot, to show that the same kind of actions still finish when there is no
 * manager.
 */
#include "game/messages/AddPredictedGoldMessage.h"
#include "game/messages/GameMessages.h"
#include "game/resources/IGameResourceController.h"
#include "platform/core/Log.h"
#include "platform/rx/MessageBroker.h"
#include "tests/game/actions/ActionFixture.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <vector>

namespace rr::game::test {
namespace {

using platform::LogLevel;
using platform::rx::MessageBroker;

class GameServiceActionsTest : public BootedActionFixture {
protected:
    // Reads the amount from the controller itself, so the actions are checked against a source
    // other than GetGameResource.
    std::int32_t Gold() { return Manager().ResourceController()->GetResource(ResourceType::Gold).Count; }
};

TEST_F(GameServiceActionsTest, ResourcesAreAddedReadAndStored) {
    // Past the save throttle of the boot, so the action's save writes at once.
    StepSeconds(1.0);
    // Expectations are relative to this amount, so they do not depend on how much gold the booted
    // profile starts with.
    const auto before = Gold();
    // The actions rely on their order: 250 is added, the spend of 100000000 is refused, and only
    // then is the amount read into gold and stored. The second read has a null Amount and so
    // nowhere to write; no action names the variable unset, which must keep its -1.
    auto machine = Run(R"({"name": "Shop",
        "variables": [{"name": "gold", "type": "int", "value": -1}, {"name": "unset", "type": "int", "value": -1}],
        "states": [{"name": "Buy", "actions": [
            {"type": "AddResources", "resourceType": "Gold", "resourceAmount": 250, "increase": true},
            {"type": "AddResources", "resourceType": "Gold", "resourceAmount": 100000000, "increase": false},
            {"type": "GetGameResource", "Amount": {"var": "gold"}},
            {"type": "GetGameResource", "ResourceType": "Engine", "Amount": null},
            {"type": "StoreResources"}],
          "transitions": [{"event": "FINISHED", "to": "Done"}]},
          {"name": "Done"}]})");

    EXPECT_EQ(machine->ActiveStateName(), "Done");
    // The spend is more than is held: refused, nothing below zero.
    EXPECT_EQ(Gold(), before + 250);
    EXPECT_EQ(machine->Variables().GetInt("gold"), before + 250);
    EXPECT_EQ(machine->Variables().GetInt("unset"), -1);
    // Looks for the new amount in the saved text, which shows that StoreResources reached the
    // preferences and not only the memory.
    EXPECT_NE(
        platform::PreferencesStore::Default().GetString("USER_RESOURCE").find(std::to_string(before + 250)),
        std::string::npos);
}

TEST_F(GameServiceActionsTest, PredictedGoldAndGameStateGoOutOnTheMessageBus) {
    std::vector<std::int32_t> gold;
    std::vector<GameState> states;
    // Subscribed before the machine runs, since the messages go out during its first frame.
    auto t1 = MessageBroker::Default().Receive<AddPredictedGoldMessage>().Subscribe(
        [&](const AddPredictedGoldMessage& m) { gold.push_back(m.Count); });
    auto t2 = MessageBroker::Default().Receive<ActivateGameStateMessage>().Subscribe(
        [&](const ActivateGameStateMessage& m) { states.push_back(m.State); });

    Run(R"({"name": "Level",
        "variables": [{"name": "zombieGold", "type": "int", "value": 12},
                      {"name": "next", "type": "enum", "enumType": "GameState", "value": "Gameplay"}],
        "states": [{"name": "Go", "actions": [
            {"type": "AddPredictedGold", "resourceAmount": {"var": "zombieGold"}},
            {"type": "SetGameState", "gameState": "Menu"},
            {"type": "SetGameState", "gameState": {"var": "next"}}]}]})");

    EXPECT_EQ(gold, (std::vector<std::int32_t>{12}));
    // The order counts: Menu comes from a literal and Gameplay from an enum variable, so both ways
    // of giving the state are covered.
    EXPECT_EQ(states, (std::vector<GameState>{GameState::Menu, GameState::Gameplay}));
    // The handlers hold references to the local vectors, while the default broker is shared, so
    // both subscriptions must end before the test returns.
    t1->Dispose();
    t2->Dispose();
}

// A level and the name of the state the machine must end in; the name also tells whether a boss is
// expected.
struct BossCase {
    int level;
    const char* state;
};

class CheckLevelBossTest : public GameServiceActionsTest, public ::testing::WithParamInterface<BossCase> {};

TEST_P(CheckLevelBossTest, SendsTheEventForTheConfiguredBossLevels) {
    const auto c = GetParam();
    // The authored boss levels hold the level exactly when the case expects a boss.
    const auto& boss = Manager().LevelsRewardsMap()->BossLevels();
    // Checks the content before the action, so a change to the authored boss levels fails here and
    // not as a puzzling state name. A boss level must be listed exactly once.
    ASSERT_EQ(std::count(boss.begin(), boss.end(), c.level), std::string(c.state) == "Boss" ? 1 : 0);
    auto machine = Run(fmt::format(R"({{"name": "Boss", "states": [
        {{"name": "Check", "actions": [{{"type": "CheckLevelBoss", "levelNumber": {},
            "eventOnTrue": "BOSS", "eventOnFalse": "NORMAL"}}],
          "transitions": [{{"event": "BOSS", "to": "Boss"}}, {{"event": "NORMAL", "to": "Normal"}}]}},
        {{"name": "Boss"}}, {{"name": "Normal"}}]}})",
                                   c.level));
    EXPECT_EQ(machine->ActiveStateName(), c.state);
}

// Levels 4 and 6 surround boss level 5, so a level number shifted by one in either direction would
// be caught.
INSTANTIATE_TEST_SUITE_P(Table, CheckLevelBossTest,
                         ::testing::Values(BossCase{5, "Boss"}, BossCase{4, "Normal"},
                                           BossCase{6, "Normal"}));

TEST_F(GameServiceActionsTest, ABossCheckWithoutEventsOnlyFinishes) {
    // Level 5 is a boss level, so the check has an answer but no event name to send it with;
    // FINISHED must still come.
    auto machine = Run(R"({"name": "Boss", "states": [
        {"name": "Check", "actions": [{"type": "CheckLevelBoss", "levelNumber": 5}],
         "transitions": [{"event": "FINISHED", "to": "Done"}]}, {"name": "Done"}]})");
    EXPECT_EQ(machine->ActiveStateName(), "Done");
}

// The booted root has an analytics controller, so the action reaches it without a warning.
TEST_F(GameServiceActionsTest, AnalyticsReachesTheRootsController) {
    auto machine = Run(R"({"name": "Shop", "states": [
        {"name": "Tap", "actions": [{"type": "Analytics", "eventName": "market_open"}],
         "transitions": [{"event": "FINISHED", "to": "Done"}]}, {"name": "Done"}]})");
    EXPECT_EQ(machine->ActiveStateName(), "Done");
    ASSERT_NE(Manager().AnalyticsController(), nullptr);
    // Reaching Done is not enough proof, as an action that only warns may finish as well, so the
    // absence of the warning is checked too.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Analytics: no analytics controller"));
}

// Builds on the fixture that registers the actions but does not boot the game, so there is no
// manager to find.
class ActionsWithoutManagerTest : public ActionFixture {};

TEST_F(ActionsWithoutManagerTest, ServiceActionsBeforeTheRootIsBuiltLogAndFinish) {
    auto machine = Run(R"({"name": "Early", "variables": [{"name": "gold", "type": "int", "value": 7}],
        "states": [{"name": "Go", "actions": [
            {"type": "AddResources", "resourceType": "Gold", "resourceAmount": 5, "increase": true},
            {"type": "GetGameResource", "Amount": {"var": "gold"}},
            {"type": "StoreResources"},
            {"type": "CheckLevelBoss", "levelNumber": 5, "eventOnTrue": "BOSS", "eventOnFalse": "NORMAL"}],
          "transitions": [{"event": "FINISHED", "to": "Done"}]}, {"name": "Done"}]})");
    // BOSS and NORMAL have no transitions in this machine, so Done can be reached through FINISHED
    // only, after all four actions have ended.
    EXPECT_EQ(machine->ActiveStateName(), "Done");
    // The variable keeps its starting 7: a read without a manager must not overwrite it with 0.
    EXPECT_EQ(machine->Variables().GetInt("gold"), 7);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AddResources: no game manager, nothing done"));
}

} // namespace
} // namespace rr::game::test
