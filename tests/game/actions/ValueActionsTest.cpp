/*
 * Runs small machines whose actions compute with integers, texts, vectors, another machine's
 * variable and the elements of an array, and checks what they store. Outputs that must stay
 * untouched start at a marker such as 99 or -1, which tells "not written" from "written as zero".
 * The operator tests start a counter machine first, since the action finds it by name on a game
 * object. The loop test collects its result in a global variable, because each element is handled
 * by a separate run of a template.
 */
#include "game/actions/TextActions.h"
#include "platform/core/Log.h"
#include "platform/fsm/GlobalVariables.h"
#include "tests/game/actions/ActionFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace rr::game::test {
namespace {

using platform::LogLevel;
using platform::Vector3;

class ValueActionsTest : public ActionFixture {};

struct DivisionCase {
    int divident;
    int divider;
    // A float although the quotient is whole, so it can hold 2147483648, which is one more than an
    // int can.
    float quotient;
    int remainder;
};

class DivisionTest : public ActionFixture, public ::testing::WithParamInterface<DivisionCase> {};

// Quotient times divider plus remainder gives the divident back: for -7 and 2, -3 * 2 - 1 = -7.
// Rounding down instead would give -4 and 1.
TEST_P(DivisionTest, QuotientIsCutTowardZeroAndTheRemainderFollowsTheDivident) {
    const auto c = GetParam();
    // The numbered placeholders put the same two operands into both actions.
    auto machine = Run(fmt::format(R"({{"name": "Divide",
        "variables": [{{"name": "q", "type": "float", "value": 99}}, {{"name": "r", "type": "int", "value": 99}}],
        "states": [{{"name": "Go", "actions": [
            {{"type": "GetQuotient", "Divident": {0}, "Divider": {1}, "StoreTo": {{"var": "q"}}}},
            {{"type": "GetRemainder", "Divident": {0}, "Divider": {1}, "StoreTo": {{"var": "r"}}}}]}}]}})",
                                   c.divident, c.divider));
    EXPECT_EQ(machine->Variables().GetFloat("q"), c.quotient);
    EXPECT_EQ(machine->Variables().GetInt("r"), c.remainder);
}

// The last row divides the smallest int by -1. The result does not fit an int, and plain int
// division would overflow, yet 2147483648 and remainder 0 are expected. The value is written as a
// subtraction because 2147483648 is no int literal.
INSTANTIATE_TEST_SUITE_P(Table, DivisionTest,
                         ::testing::Values(DivisionCase{7, 2, 3.0f, 1}, DivisionCase{-7, 2, -3.0f, -1},
                                           DivisionCase{-7, 3, -2.0f, -1}, DivisionCase{7, -3, -2.0f, 1},
                                           DivisionCase{-2147483647 - 1, -1, 2147483648.0f, 0}));

// Both actions finish in spite of the error, so the machine still reaches Done, and the two 99s
// show that nothing was stored.
TEST_F(ValueActionsTest, AZeroDivisorIsLoggedAndLeavesTheResultsAlone) {
    auto machine = Run(R"({"name": "Divide",
        "variables": [{"name": "q", "type": "float", "value": 99}, {"name": "r", "type": "int", "value": 99}],
        "states": [{"name": "Go", "actions": [
            {"type": "GetQuotient", "Divident": 5, "Divider": 0, "StoreTo": {"var": "q"}},
            {"type": "GetRemainder", "Divident": 5, "Divider": 0, "StoreTo": {"var": "r"}}],
          "transitions": [{"event": "FINISHED", "to": "Done"}]}, {"name": "Done"}]})");
    EXPECT_EQ(machine->ActiveStateName(), "Done");
    EXPECT_EQ(machine->Variables().GetFloat("q"), 99.0f);
    EXPECT_EQ(machine->Variables().GetInt("r"), 99);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GetQuotient: division by zero"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GetRemainder: division by zero"));
}

TEST_F(ValueActionsTest, TextsComeFromTheCacheAndShortcodesBecomeSymbols) {
    // The first text uses the action's default list, the second brings its own. In "aa:x:" the key
    // "a" doubles each letter to give "aaaa:x:", the empty key is passed over, and ":x:" then
    // becomes "!".
    auto machine = Run(R"({"name": "Text",
        "variables": [{"name": "n", "type": "string"}, {"name": "emoji", "type": "string"},
                      {"name": "custom", "type": "string"}],
        "states": [{"name": "Go", "actions": [
            {"type": "IntToStringCached", "SourceValue": -1250, "ResultValue": {"var": "n"}},
            {"type": "ApplyEmojiToString", "InputString": "Gold :moneybag: and :fire: but not :FIRE:",
             "OutputString": {"var": "emoji"}},
            {"type": "ApplyEmojiToString", "InputString": "aa:x:", "OutputString": {"var": "custom"},
             "EmojiValues": [{"key": "a", "symbol": "aa"}, {"key": "", "symbol": "?"}, {"key": ":x:", "symbol": "!"}]}]}]})");
    EXPECT_EQ(machine->Variables().GetString("n"), "-1250");
    // Shortcodes match by exact case, so the upper-case one stays as text.
    EXPECT_EQ(machine->Variables().GetString("emoji"), "Gold \U0001F4B0 and \U0001F525 but not :FIRE:");
    // A replacement is not searched again, and an empty key replaces nothing.
    EXPECT_EQ(machine->Variables().GetString("custom"), "aaaa!");
}

// Reads the list of a freshly constructed action and calls the static function directly, so
// neither a machine nor a frame is involved.
TEST_F(ValueActionsTest, TheDefaultEmojiListHasTheThreeShortcodes) {
    ApplyEmojiToString action;
    EXPECT_EQ(ApplyEmojiToString::Apply(":sos: :moneybag: :fire:", action.EmojiValues),
              "\U0001F198 \U0001F4B0 \U0001F525");
}

// The minimum is tested before the maximum, which decides the outcome for the inverted z range
// from 4 to 2: 3 and 3.5 lie below 4 and become 4, while 5 does not and is cut to 2.
TEST_F(ValueActionsTest, EachAxisIsClampedToItsRangeEvenAnInvertedOne) {
    auto machine = Run(R"({"name": "Clamp",
        "variables": [{"name": "v", "type": "vector3", "value": [-5, 0.5, 3]}, {"name": "out", "type": "vector3"}],
        "states": [{"name": "Go", "actions": [{"type": "Vector3ClampXYZ", "vector": {"var": "v"},
            "xRange": [-1, 1], "yRange": [0, 1], "zRange": [4, 2], "clampValue": {"var": "out"}, "everyFrame": true}]}]})");
    // On entry -5 is raised to -1, 0.5 is already within its range, and 3 becomes 4.
    EXPECT_EQ(machine->Variables().Get("out")->AsVector3(), (Vector3{-1, 0.5f, 4}));

    // Every frame: a changed input is clamped again; above an inverted range gives its maximum.
    machine->Variables().Set("v", platform::fsm::FsmValue::Vector3(5, 2, 3.5f));
    StepFrames(1);
    EXPECT_EQ(machine->Variables().Get("out")->AsVector3(), (Vector3{1, 1, 4}));
    machine->Variables().Set("v", platform::fsm::FsmValue::Vector3(0, 0, 5));
    StepFrames(1);
    EXPECT_EQ(machine->Variables().Get("out")->AsVector3(), (Vector3{0, 0, 2}));
}

// The counter's variable stands left of the operator and Value right of it. ModifyFsmValue decides
// whether the result also goes back into the counter; StoreResult receives it either way.
TEST_F(ValueActionsTest, AnotherMachinesIntegerIsTheLeftOperandAndIsWrittenOnlyWhenAsked) {
    // Already started before the operator machine is loaded, so the lookup by name finds a running
    // counter.
    auto counter = Run(R"({"name": "Counter", "variables": [{"name": "count", "type": "int", "value": 10}],
        "states": [{"name": "Idle"}]})");
    // Loaded onto the counter's own game object, because the actions name no object and so search
    // their owner. They run in order: 10 - 3 gives 7 without being written back, so the
    // multiplication still starts from 10 and makes 40. A result of 28 would mean that the
    // subtraction had changed the counter.
    auto machine = Load(R"({"name": "Ops",
        "variables": [{"name": "peek", "type": "int"}, {"name": "written", "type": "int"},
                      {"name": "none", "type": "int", "value": -1}],
        "states": [{"name": "Go", "actions": [
            {"type": "FsmIntOperator", "fsmName": "Counter", "variableName": "count", "Value": 3,
             "operation": "Subtract", "StoreResult": {"var": "peek"}},
            {"type": "FsmIntOperator", "fsmName": "Counter", "variableName": "count", "Value": 4,
             "operation": "Multiply", "ModifyFsmValue": true, "StoreResult": {"var": "written"}},
            {"type": "FsmIntOperator", "fsmName": "Counter", "variableName": "count", "Value": 0,
             "operation": "Divide", "ModifyFsmValue": true, "StoreResult": {"var": "none"}},
            {"type": "FsmIntOperator", "fsmName": "Missing", "variableName": "count", "Value": 1,
             "StoreResult": {"var": "none"}},
            {"type": "FsmIntOperator", "fsmName": "Counter", "variableName": "missing", "Value": 1,
             "StoreResult": {"var": "none"}}],
          "transitions": [{"event": "FINISHED", "to": "Done"}]}, {"name": "Done"}]})",
                        platform::Ref<platform::GameObject>(&counter->gameObject()));
    // Unlike Run, Load does not step a frame.
    StepFrames(1);

    // The division by zero, the missing machine and the missing variable must each let their
    // action finish, or FINISHED would not come.
    EXPECT_EQ(machine->ActiveStateName(), "Done");
    EXPECT_EQ(machine->Variables().GetInt("peek"), 7);
    EXPECT_EQ(machine->Variables().GetInt("written"), 40);
    EXPECT_EQ(counter->Variables().GetInt("count"), 40);
    // Three failing actions share this output, so the -1 covers all of them.
    EXPECT_EQ(machine->Variables().GetInt("none"), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FsmIntOperator: division by zero"));
}

TEST_F(ValueActionsTest, EveryFrameTheOperatorFollowsItsTargetObject) {
    // Both counters have the same name, so only the target object tells them apart.
    auto first = Run(R"({"name": "Counter", "variables": [{"name": "count", "type": "int", "value": 0}],
        "states": [{"name": "Idle"}]})");
    auto second = Run(R"({"name": "Counter", "variables": [{"name": "count", "type": "int", "value": 100}],
        "states": [{"name": "Idle"}]})");
    auto machine = Load(R"({"name": "Ops", "variables": [{"name": "target", "type": "sceneObject"}],
        "states": [{"name": "Go", "actions": [{"type": "FsmIntOperator", "gameObject": {"var": "target"},
            "fsmName": "Counter", "variableName": "count", "Value": 1, "ModifyFsmValue": true,
            "everyFrame": true}]}]})");
    // Points the machine's target variable at the object of the given counter. It has to be called
    // before the first frame, since the variable starts without an object.
    const auto target = [&](const platform::Ref<platform::fsm::StateMachine>& counter) {
        machine->Variables().Set("target", platform::fsm::FsmValue::SceneObject(
                                               platform::Ref<platform::Object>(&counter->gameObject())));
    };
    target(first);
    // Entered and updated in the first frame, updated in the second.
    StepFrames(2);
    EXPECT_EQ(first->Variables().GetInt("count"), 3);

    target(second);
    StepFrames(1);
    // The first counter no longer moves and the second gains one from a single update, so the
    // action looks its target up anew instead of keeping the machine it found on entry.
    EXPECT_EQ(first->Variables().GetInt("count"), 3);
    EXPECT_EQ(second->Variables().GetInt("count"), 101);
}

TEST_F(ValueActionsTest, EveryElementGetsItsOwnRunOfTheTemplate) {
    // The template must be registered before a machine that refers to it is loaded. Its variables
    // belong to the single run, so the sum goes into a global that all runs share. The default
    // scale of 1 would make the sum 6, so a missing input is noticed.
    platform::fsm::MachineTemplate::Register("Test/Actions/AddItem", R"({"name": "AddItem",
        "variables": [{"name": "item", "type": "int"}, {"name": "scale", "type": "int", "value": 1},
                      {"name": "scaled", "type": "int"}],
        "globals": [{"name": "ACTIONS/SUM", "type": "int", "value": 0}],
        "states": [{"name": "Add", "actions": [
            {"type": "IntOperation", "integer1": {"var": "item"}, "integer2": {"var": "scale"},
             "operation": "Multiply", "storeResult": {"var": "scaled"}},
            {"type": "IntAdd", "intVariable": {"global": "ACTIONS/SUM"}, "add": {"var": "scaled"}}]}]})");
    // Idle comes first, so the loop waits for the LOOP event instead of starting in Run's frame.
    // storeItem names the template variable that receives the element, and the input copies factor
    // into scale.
    auto machine = Run(R"({"name": "Loop",
        "variables": [{"name": "items", "type": "array", "elementType": "int", "value": [1, 2, 3]},
                      {"name": "factor", "type": "int", "value": 10}],
        "states": [{"name": "Idle", "transitions": [{"event": "LOOP", "to": "Loop"}]},
          {"name": "Loop", "actions": [{"type": "ArrayForeachByTemplate", "array": {"var": "items"},
              "fsmTemplateControl": {"template": "Test/Actions/AddItem",
                                     "inputs": [{"name": "scale", "value": {"var": "factor"}}]},
              "storeItem": "item", "finishEvent": "LOOPED"}],
           "transitions": [{"event": "LOOPED", "to": "Idle"}]}]})");
    auto& globals = platform::fsm::GlobalVariables::Variables();

    // No frame is stepped: all runs and the finish event complete inside this call, so the machine
    // is back in Idle when it returns.
    machine->SendEvent("LOOP");
    EXPECT_EQ(machine->ActiveStateName(), "Idle");
    // 1 * 10 + 2 * 10 + 3 * 10.
    EXPECT_EQ(globals.GetInt("ACTIONS/SUM"), 60);
    // The runs, one for each element, are still held after the state has been left.
    EXPECT_EQ(machine->Fsm().SubFsms().size(), 3u);

    // Entering again lets the runs of the last entry go and runs every element again.
    machine->SendEvent("LOOP");
    // The global keeps its sum, so the second pass adds another 60. The count below stays at 3 and
    // does not grow to 6.
    EXPECT_EQ(globals.GetInt("ACTIONS/SUM"), 120);
    EXPECT_EQ(machine->Fsm().SubFsms().size(), 3u);
}

// With no array and no template given, the action finishes normally and does not send its
// finishEvent. The state has an exit for either event, so the state reached shows which one was
// sent.
TEST_F(ValueActionsTest, WithoutAnArrayTheLoopOnlyFinishes) {
    auto machine = Run(R"({"name": "Loop",
        "states": [{"name": "Loop", "actions": [{"type": "ArrayForeachByTemplate", "finishEvent": "LOOPED"}],
           "transitions": [{"event": "FINISHED", "to": "Finished"}, {"event": "LOOPED", "to": "Looped"}]},
          {"name": "Finished"}, {"name": "Looped"}]})");
    EXPECT_EQ(machine->ActiveStateName(), "Finished");
    EXPECT_TRUE(machine->Fsm().SubFsms().empty());
}

} // namespace
} // namespace rr::game::test
