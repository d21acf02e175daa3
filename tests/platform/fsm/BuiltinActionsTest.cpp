/*
 * Runs the built-in state machine actions from JSON and checks their effect from outside, by a
 * variable's value or by the name of the active state. RunAction wraps an action in a fixed
 * machine and starts it, so actions that act on entry can be checked without a frame. Repeating
 * and waiting actions are then driven by changing the shared clock and calling Update. The last
 * tests cover GlobalVariables, a store shared by all machines that has to be reset around each
 * test.
 */
#include "platform/core/Time.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/GlobalVariables.h"
#include "tests/platform/fsm/FsmTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>

namespace rr::platform::fsm {
namespace {

// Runs one action in the start state of a machine with a fixed set of variables; events the action
// sends lead to states named after them, so the active state tells which one was sent.
std::shared_ptr<Fsm> RunAction(const std::string& action) {
    // The text lands inside the actions array unchanged, so a caller may pass several actions
    // parted by commas. The variables out and fout start at 99, a value no calculation here
    // yields, so an untouched result is easy to recognise. The five target states have no
    // transitions, which keeps the machine in the first one it reaches.
    auto json = R"({
        "variables": [
          {"name": "i", "type": "int", "value": 7}, {"name": "j", "type": "int", "value": -3},
          {"name": "out", "type": "int", "value": 99}, {"name": "f", "type": "float", "value": 1.5},
          {"name": "fout", "type": "float", "value": 99}, {"name": "on", "type": "bool", "value": true},
          {"name": "s", "type": "string", "value": "Main"}, {"name": "v", "type": "vector3", "value": [1, 2, 3]},
          {"name": "c", "type": "color", "value": [0, 0, 0, 1]},
          {"name": "list", "type": "array", "elementType": "int", "value": [1, 2]},
          {"name": "copy", "type": "array", "elementType": "int", "value": []}
        ],
        "states": [
          {"name": "Run", "actions": [)" +
                action + R"(],
           "transitions": [{"event": "EQ", "to": "EQ"}, {"event": "LT", "to": "LT"}, {"event": "GT", "to": "GT"},
                           {"event": "YES", "to": "YES"}, {"event": "NO", "to": "NO"}]},
          {"name": "EQ"}, {"name": "LT"}, {"name": "GT"}, {"name": "YES"}, {"name": "NO"}
        ]})";
    auto fsm = Fsm::Create(FsmDefinition::Parse(json, "builtin test"));
    fsm->Start();
    return fsm;
}

// The expected value is the variable's text form, so one table can cover numbers, strings,
// vectors, colours and arrays.
struct VariableCase {
    const char* action;
    const char* variable;
    const char* expected;
};

// Integer division truncates towards zero, so -7 by 2 gives -3 and not -4. Adding 1 to 2147483647
// wraps round to -2147483648. An operation left out means addition, and it may also be given as a
// number in place of a name. Without storeResult the product is dropped and out keeps its 99.
TEST(BuiltinActions, ArithmeticAndSettingWriteTheirOutput) {
    // The SetVariable rows also convert between number types: the int 7 is stored in a float as 7,
    // and the float 1.5 is cut to 1 when stored in an int. Arrays are written as a whole.
    const VariableCase cases[] = {
        {R"({"type": "IntAdd", "intVariable": {"var": "i"}, "add": 5})", "i", "12"},
        {R"({"type": "IntAdd", "intVariable": {"var": "i"}, "add": {"var": "j"}})", "i", "4"},
        {R"({"type": "FloatAdd", "floatVariable": {"var": "f"}, "add": 0.25})", "f", "1.75"},
        {R"({"type": "IntOperation", "integer1": {"var": "i"}, "integer2": 2, "operation": "Subtract", "storeResult": {"var": "out"}})",
         "out", "5"},
        {R"({"type": "IntOperation", "integer1": -7, "integer2": 2, "operation": "Divide", "storeResult": {"var": "out"}})",
         "out", "-3"},
        {R"({"type": "IntOperation", "integer1": {"var": "i"}, "integer2": {"var": "j"}, "operation": "Min", "storeResult": {"var": "out"}})",
         "out", "-3"},
        {R"({"type": "IntOperation", "integer1": 2, "integer2": 3, "operation": 5, "storeResult": {"var": "out"}})",
         "out", "3"},
        {R"({"type": "IntOperation", "integer1": 2147483647, "integer2": 1, "storeResult": {"var": "out"}})",
         "out", "-2147483648"},
        {R"({"type": "IntOperation", "integer1": 2, "integer2": 3, "operation": "Multiply"})", "out", "99"},
        {R"({"type": "FloatOperation", "float1": 1, "float2": 4, "operation": "Divide", "storeResult": {"var": "fout"}})",
         "fout", "0.25"},
        {R"({"type": "FloatOperation", "float1": {"var": "f"}, "float2": 2, "operation": "Max", "storeResult": {"var": "fout"}})",
         "fout", "2"},
        {R"({"type": "SetVariable", "variable": {"var": "s"}, "value": "Level_02"})", "s", "Level_02"},
        {R"({"type": "SetVariable", "variable": {"var": "v"}, "value": [4, 5, 6]})", "v", "(4, 5, 6)"},
        {R"({"type": "SetVariable", "variable": {"var": "c"}, "value": [1, 0.5, 0, 1]})", "c",
         "RGBA(1, 0.5, 0, 1)"},
        {R"({"type": "SetVariable", "variable": {"var": "fout"}, "value": {"var": "i"}})", "fout", "7"},
        {R"({"type": "SetVariable", "variable": {"var": "out"}, "value": {"var": "f"}})", "out", "1"},
        {R"({"type": "SetVariable", "variable": {"var": "copy"}, "value": {"var": "list"}})", "copy",
         "[1,2]"},
        {R"({"type": "SetVariable", "variable": {"var": "on"}, "value": false})", "on", "False"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Created before the machine, so that messages from parsing and from the first run are
        // captured too.
        rr::test::LogCapture log;
        // Each row gets a new machine, so i is 7 again even after a row that changed it.
        auto fsm = RunAction(c.action);
        EXPECT_EQ(fsm->Variables().Get(c.variable)->ToText(), c.expected);
    }
}

TEST(BuiltinActions, ZeroDivisorsAreLoggedAndLeaveTheResult) {
    for (
        const char* action :
        {R"({"type": "IntOperation", "integer1": 1, "integer2": 0, "operation": "Divide", "storeResult": {"var": "out"}})",
         R"({"type": "FloatOperation", "float1": 1, "float2": 0, "operation": "Divide", "storeResult": {"var": "out"}})"}) {
        rr::test::LogCapture log;
        auto fsm = RunAction(action);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "divides by zero")) << action;
        // 99 is the starting value, so the failed division wrote nothing. The float case must not
        // store an infinity either; it is logged and skipped like the int case.
        EXPECT_EQ(fsm->Variables().GetInt("out"), 99) << action;
    }
}

struct EventCase {
    const char* action;
    const char* state;
};

// A result whose event is not named leaves the machine in Run, as with 1 against 2 when lessThan
// is missing. 1.5 and 1.55 differ by 0.05, which is equal under a tolerance of 0.1 but less
// without one. Strings are compared by case unless ignoreCase is set, so "Main" and "main" differ
// at first. A broadcast also reaches the machine that sent it, and a null event sends nothing.
TEST(BuiltinActions, ComparisonsSendTheMatchingEvent) {
    const EventCase cases[] = {
        {R"({"type": "IntCompare", "integer1": {"var": "i"}, "integer2": 7, "equal": "EQ", "lessThan": "LT", "greaterThan": "GT"})",
         "EQ"},
        {R"({"type": "IntCompare", "integer1": {"var": "j"}, "integer2": {"var": "i"}, "equal": "EQ", "lessThan": "LT", "greaterThan": "GT"})",
         "LT"},
        {R"({"type": "IntCompare", "integer1": 1, "integer2": 2, "equal": "EQ", "greaterThan": "GT"})",
         "Run"},
        {R"({"type": "FloatCompare", "float1": 1.5, "float2": 1.55, "tolerance": 0.1, "equal": "EQ", "lessThan": "LT"})",
         "EQ"},
        {R"({"type": "FloatCompare", "float1": 1.5, "float2": 1.55, "equal": "EQ", "lessThan": "LT"})", "LT"},
        {R"({"type": "BoolTest", "boolVariable": {"var": "on"}, "isTrue": "YES", "isFalse": "NO"})", "YES"},
        {R"({"type": "StringCompare", "string1": {"var": "s"}, "string2": "main", "equal": "YES", "notEqual": "NO"})",
         "NO"},
        {R"({"type": "StringCompare", "string1": {"var": "s"}, "string2": "main", "ignoreCase": true, "equal": "YES", "notEqual": "NO"})",
         "YES"},
        {R"({"type": "SendEvent", "sendEvent": "GT"})", "GT"},
        {R"({"type": "SendEvent", "eventTarget": "broadcast", "sendEvent": "YES"})", "YES"},
        {R"({"type": "SendEvent", "sendEvent": null})", "Run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        rr::test::LogCapture log;
        EXPECT_EQ(RunAction(c.action)->ActiveStateName(), c.state);
        // Leaving an event out is a valid choice for the author of a machine, so it must not be
        // logged as an error.
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
}

TEST(BuiltinActions, EveryFrameActionsRepeatUntilTheStateIsLeft) {
    rr::test::LogCapture log;
    // The actions run in the order listed. IntCompare stands last and so sees the count already
    // raised in the same frame.
    auto fsm = RunAction(R"({"type": "IntAdd", "intVariable": {"var": "i"}, "add": 1, "everyFrame": true},
                            {"type": "FloatAdd", "floatVariable": {"var": "f"}, "add": 2, "everyFrame": true, "perSecond": true},
                            {"type": "IntCompare", "integer1": {"var": "i"}, "integer2": 10, "equal": "EQ", "everyFrame": true})");
    // Entering the state has run the actions once, taking i from 7 to 8 before any Update.
    EXPECT_EQ(fsm->Variables().GetInt("i"), 8);
    // Two updates are enough to bring i from 8 to 10. The other three show that the additions stop
    // once the state is left.
    for (int i = 0; i < 5; ++i) {
        // The clock moves before Update, because the perSecond addition is scaled by the time of
        // the current frame.
        fsmtest::AdvanceClock(0.5f);
        fsm->Update();
    }
    EXPECT_EQ(fsm->ActiveStateName(), "EQ");
    EXPECT_EQ(fsm->Variables().GetInt("i"), 10);
    // Each of the two updates adds 2 per second times 0.5 s, which is 1, so f goes from 1.5 to
    // 3.5. The run on entry adds nothing to f, unlike to i.
    EXPECT_FLOAT_EQ(fsm->Variables().GetFloat("f"), 1.5f + 2 * 2.0f * 0.5f);
}

TEST(BuiltinActions, WaitCountsScaledOrRealTimeAndZeroPassesAtOnce) {
    rr::test::LogCapture log;
    auto zero = RunAction(R"({"type": "Wait", "time": 0, "finishEvent": "YES"})");
    // A wait of zero ends on entry, without an Update.
    EXPECT_EQ(zero->ActiveStateName(), "YES");

    auto scaled = RunAction(R"({"type": "Wait", "time": 1, "finishEvent": "YES"})");
    auto real = RunAction(R"({"type": "Wait", "time": 1, "finishEvent": "YES", "realTime": true})");
    // Taken by reference, so the changes below reach the clock that both machines read.
    auto& clock = Time::State();
    for (int i = 0; i < 4; ++i) {
        // Time at half speed: the scaled clock advances 0.15 s per 0.3 s of real time.
        clock.time += 0.15;
        clock.unscaledTime += 0.3;
        ++clock.frameCount;
        scaled->Update();
        real->Update();
    }
    // After four steps the scaled clock has gained only 0.6 s of the 1 s wait. The real one stood
    // at 0.9 s after three steps and passes with 1.2 s at the fourth.
    EXPECT_EQ(scaled->ActiveStateName(), "Run");
    EXPECT_EQ(real->ActiveStateName(), "YES");
}

// The store is static and outlives a test. Resetting before and after keeps names declared
// elsewhere out of these tests and theirs out of others.
class GlobalVariablesTest : public ::testing::Test {
protected:
    void SetUp() override { GlobalVariables::Reset(); }
    void TearDown() override { GlobalVariables::Reset(); }
    rr::test::LogCapture log;
};

TEST_F(GlobalVariablesTest, UndeclaredOrMistypedNamesAreLoggedAndChangeNothing) {
    EXPECT_FALSE(GlobalVariables::Has("QD_LEVEL/LEVEL_NUMBER"));
    // Setting never declares: the call fails, and the name is still unknown afterwards.
    EXPECT_FALSE(GlobalVariables::SetInt("QD_LEVEL/LEVEL_NUMBER", 5));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no int variable \"QD_LEVEL/LEVEL_NUMBER\""));
    EXPECT_FALSE(GlobalVariables::Has("QD_LEVEL/LEVEL_NUMBER"));

    EXPECT_TRUE(GlobalVariables::DeclareBool("QD_LEVEL/IS_UNLIMITED_LEVEL"));
    // The first declaration fixes the type. A later one with another type fails and leaves the
    // bool in place.
    EXPECT_FALSE(GlobalVariables::DeclareInt("QD_LEVEL/IS_UNLIMITED_LEVEL", 3));
    EXPECT_FALSE(GlobalVariables::SetString("QD_LEVEL/IS_UNLIMITED_LEVEL", "x"));
    // Reading with the wrong type gives that type's default instead of a converted value.
    EXPECT_EQ(GlobalVariables::GetInt("QD_LEVEL/IS_UNLIMITED_LEVEL"), 0);
    EXPECT_TRUE(GlobalVariables::HasBool("QD_LEVEL/IS_UNLIMITED_LEVEL"));
    EXPECT_FALSE(GlobalVariables::HasInt("QD_LEVEL/IS_UNLIMITED_LEVEL"));
}

TEST_F(GlobalVariablesTest, MachineGlobalsAreDeclaredOnceAndKeepTheirValues) {
    // The second global has a type the store does not accept. It is logged, while the valid one
    // beside it is still declared.
    auto def = fsmtest::Definition(R"({
        "globals": [{"name": "NEXT LEVEL NAME", "type": "string", "value": "Level_01"},
                    {"name": "GAME/BAD", "type": "vector3"}],
        "states": [{"name": "A"}]})");
    auto first = Fsm::Create(def);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "must be int, bool or string"));
    EXPECT_EQ(GlobalVariables::GetString("NEXT LEVEL NAME"), "Level_01");
    GlobalVariables::SetString("NEXT LEVEL NAME", "Level_07");
    // Building another machine from the same definition meets a name that already exists. Its
    // initial "Level_01" must not overwrite "Level_07", or progress would be lost with each new
    // machine.
    auto second = Fsm::Create(def);
    EXPECT_EQ(GlobalVariables::GetString("NEXT LEVEL NAME"), "Level_07");
}

TEST_F(GlobalVariablesTest, ParametersFindGlobalsDeclaredLaterAndAgainAfterReset) {
    // Read returns to Idle through FINISHED as soon as its action is done, so every READ event
    // enters it again and evaluates the parameter afresh.
    auto fsm = Fsm::Create(fsmtest::Definition(R"({
        "variables": [{"name": "seen", "type": "int"}],
        "states": [{"name": "Idle", "transitions": [{"event": "READ", "to": "Read"}]},
                   {"name": "Read", "actions": [{"type": "SetVariable", "variable": {"var": "seen"},
                                                 "value": {"global": "QD_LEVEL/GOLD_PREDICTED"}}],
                    "transitions": [{"event": "FINISHED", "to": "Idle"}]}]})"));
    fsm->Start();
    fsm->SendEvent("READ"); // not declared yet: reads the default
    EXPECT_EQ(fsm->Variables().GetInt("seen"), 0);
    GlobalVariables::DeclareInt("QD_LEVEL/GOLD_PREDICTED", 250);
    fsm->SendEvent("READ");
    EXPECT_EQ(fsm->Variables().GetInt("seen"), 250);
    // Drops the variable that the parameter has already found. The parameter must look the name up
    // again, otherwise it would miss the new value 40.
    GlobalVariables::Reset();
    GlobalVariables::DeclareInt("QD_LEVEL/GOLD_PREDICTED", 40);
    fsm->SendEvent("READ");
    EXPECT_EQ(fsm->Variables().GetInt("seen"), 40);
}

} // namespace
} // namespace rr::platform::fsm
