/*
 * Tests the CallOperation action, which calls a registered member function on a component chosen
 * by object path, component name and operation name. OperationProbe records the arguments it
 * receives, and Build places it on a child of the object that carries the machine. Faults visible
 * in the JSON alone are reported when the definition is set, while a missing object or component
 * shows only when the state runs. An AuthoringReport::Collector has to exist before the step whose
 * reports it should gather.
 */
#include "platform/core/AuthoringReport.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/fsm/ComponentOperations.h"
#include "platform/fsm/StateMachine.h"
#include "tests/platform/fsm/FsmTestSupport.h"
#include "tests/support/EngineFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>

namespace rr::platform::fsm {
namespace {

using fsmtest::Definition;

class OperationProbe : public Behaviour {
    RR_COMPONENT(OperationProbe)

public:
    int calls = 0;
    std::int32_t number = 0;
    bool flag = false;
    float amount = 0.0f;
    std::string text;

    void Touch() { ++calls; }
    // The parameter list is the contract for the JSON: it sets how many arguments are needed,
    // their order and the kind of each.
    void SetAll(std::int32_t n, bool b, float f, std::string_view s) {
        ++calls;
        number = n;
        flag = b;
        amount = f;
        text = s;
    }

private:
    // Returns a value only so that the initialiser of a static member can call it.
    static bool RegisterOperations() {
        ComponentOperations::Register("Touch", &OperationProbe::Touch);
        ComponentOperations::Register("SetAll", &OperationProbe::SetAll);
        return true;
    }
    // Its initialisation registers the operations, so they are known before a test builds a
    // machine. Nothing reads the value itself.
    static inline const bool rrOperations_ = RegisterOperations();
};

// A machine of one state running `action` (the JSON of one CallOperation action).
std::string Machine(const std::string& action) {
    // fmt reads doubled braces as literal ones, so the single pair in "actions" is the only slot.
    // The action's own braces need no doubling, since it is passed in as an argument.
    return fmt::format(R"({{"variables": [{{"name": "n", "type": "int", "value": 7}},
                                           {{"name": "f", "type": "float", "value": 2.5}},
                                           {{"name": "s", "type": "string", "value": "seven"}}],
                            "states": [{{"name": "Call", "actions": [{}]}}]}})",
                       action);
}

class CallOperationTest : public test::EngineFixture {
protected:
    // The machine sits on "Hud", the probe on its child "Hud/Counter".
    Ref<OperationProbe> Build(const std::string& action) {
        auto hud = GameObject::Create("Hud");
        auto counter = GameObject::Create("Counter");
        counter->transform().SetParent(&hud->transform(), false);
        auto probe = counter->AddComponent<OperationProbe>();
        // Setting the definition builds the machine and reports faults in it at once. Paths start
        // at Hud, so the probe is found as "Counter".
        hud->AddComponent<StateMachine>()->SetDefinition(Definition(Machine(action).c_str()));
        return probe;
    }
};

TEST_F(CallOperationTest, ArgumentsComeFromConstantsAndVariablesOfEveryKind) {
    AuthoringReport::Collector problems;
    auto probe = Build(R"({"type": "CallOperation", "path": "Counter", "component": "OperationProbe",
                           "operation": "SetAll", "arguments": [{"var": "n"}, true, {"var": "f"}, {"var": "s"}]})");
    // The probe is not called during Build; the first frame enters the state and runs the action.
    StepFrames(1);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(probe->number, 7);
    EXPECT_TRUE(probe->flag);
    EXPECT_FLOAT_EQ(probe->amount, 2.5f);
    EXPECT_EQ(probe->text, "seven");
    // Constants, and an int where a float is taken.
    auto second = Build(R"({"type": "CallOperation", "path": "Counter", "component": "OperationProbe",
                            "operation": "SetAll", "arguments": [-3, false, {"var": "n"}, "x"]})");
    StepFrames(1);
    EXPECT_EQ(second->number, -3);
    EXPECT_FALSE(second->flag);
    // The variable n is an int holding 7 and is widened to fit the float parameter.
    EXPECT_FLOAT_EQ(second->amount, 7.0f);
    EXPECT_EQ(second->text, "x");
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.problems().front();
}

TEST_F(CallOperationTest, TheOwnerItselfIsTheTargetWithoutAPath) {
    auto owner = GameObject::Create("Solo");
    auto probe = owner->AddComponent<OperationProbe>();
    owner->AddComponent<StateMachine>()->SetDefinition(Definition(
        Machine(R"({"type": "CallOperation", "component": "OperationProbe", "operation": "Touch"})").c_str()));
    StepFrames(3);
    // Three frames pass in the same state, yet the action does not repeat.
    EXPECT_EQ(probe->calls, 1); // once per state visit
}

TEST_F(CallOperationTest, AuthoringFaultsAreReportedWhenTheMachineIsBuilt) {
    struct Case {
        const char* action;
        const char* problem;
    };
    // Each row holds a single fault: an unknown component, an unknown operation, too few
    // arguments, too many, or the right number with a string variable where an int is taken. The
    // expected texts are fragments, so wording around them can change.
    const Case cases[] = {
        {R"({"type": "CallOperation", "component": "NoSuchThing", "operation": "Touch"})",
         "no component type \"NoSuchThing\" with operations"},
        {R"({"type": "CallOperation", "component": "OperationProbe", "operation": "Explode"})",
         "OperationProbe has no operation \"Explode\""},
        {R"({"type": "CallOperation", "component": "OperationProbe", "operation": "SetAll", "arguments": [1, true]})",
         "takes 4 argument(s), 2 given"},
        {R"({"type": "CallOperation", "component": "OperationProbe", "operation": "Touch", "arguments": [1]})",
         "takes 0 argument(s), 1 given"},
        {R"({"type": "CallOperation", "component": "OperationProbe", "operation": "SetAll",
             "arguments": [{"var": "s"}, true, 1.0, "x"]})",
         "variable \"s\" is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        AuthoringReport::Collector problems;
        auto probe = Build(c.action);
        // An ASSERT, because the next line reads the first entry and needs it to exist.
        ASSERT_EQ(problems.problems().size(), 1u);
        EXPECT_NE(problems.problems().front().find(c.problem), std::string::npos) << problems.problems().front();
        StepFrames(1);
        // A faulty action must stay without effect even when the frame runs, not merely be
        // reported.
        EXPECT_EQ(probe->calls, 0);
    }
}

TEST_F(CallOperationTest, AMissingObjectOrComponentIsReportedWhenTheStateRunsAndNothingIsCalled) {
    // One path leads to no object at all; the other leads to an object that lacks the probe
    // component.
    for (const char* path : {"Nobody", ""}) {
        SCOPED_TRACE(path);
        AuthoringReport::Collector problems;
        auto probe = Build(fmt::format(R"({{"type": "CallOperation", "path": "{}", "component": "OperationProbe",
                                             "operation": "Touch"}})",
                                       path));
        // Component and operation are both valid names, so building the machine finds no fault.
        // What the path leads to is looked up later, when the action runs.
        EXPECT_TRUE(problems.empty());
        StepFrames(1);
        ASSERT_EQ(problems.problems().size(), 1u);
        // Picks the message for the current path, as the two failures are worded differently.
        EXPECT_NE(problems.problems().front().find(*path ? "no object \"Nobody\"" : "has no OperationProbe"),
                  std::string::npos)
            << problems.problems().front();
        EXPECT_EQ(probe->calls, 0);
    }
}

} // namespace
} // namespace rr::platform::fsm
