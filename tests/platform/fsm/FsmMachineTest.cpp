/*
 * Drives state machines built from JSON and checks their states, variables, log output and the
 * order of action hooks. Test actions registered by name append to one journal, which the fixture
 * clears before each test, so a test can compare the exact sequence of calls. A frame is a clock
 * step, then Update, then LateUpdate, and the first Update also starts a machine that was not
 * started by hand. Faults in the authored data are looked for in the captured log.
 */
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/fsm/MachineTemplate.h"
#include "tests/platform/fsm/FsmTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::platform::fsm {
namespace {

using fsmtest::AdvanceClock;
using fsmtest::Definition;
using fsmtest::LoadDefinition;

// Records its hooks into a shared journal.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class RecordAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override {
        p.Param("tag", tag);
        p.Param("late", late);
        p.Param("finishOnUpdate", finishOnUpdate);
        // Has to follow the Param calls, because it passes on the value of late that they have
        // just filled in from the JSON.
        RequireLateUpdate(late);
    }
    void OnEnter() override { Journal().push_back(tag + ".enter"); }
    void OnUpdate() override {
        Journal().push_back(tag + ".update");
        if (finishOnUpdate) Finish();
    }
    void OnLateUpdate() override { Journal().push_back(tag + ".late"); }
    void OnExit() override { Journal().push_back(tag + ".exit"); }

    std::string tag;
    bool late = false;
    bool finishOnUpdate = false;
};

class ThrowAction : public FsmAction {
public:
    void OnEnter() override { throw std::runtime_error("broken action"); }
};

// Drops the last owner of its machine from inside its own hook, the way destroying the machine's
// object from one of its actions does.
std::shared_ptr<Fsm> gHeld;
class DropMachineAction : public FsmAction {
public:
    // Stop comes first, while gHeld still owns the machine. The reset is the last statement, so
    // this hook touches nothing of the machine after giving up that ownership.
    void OnEnter() override {
        Fsm().Stop();
        gHeld.reset();
    }
};

class FsmMachineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FsmActionRegistry::Register<RecordAction>("TestRecord");
        FsmActionRegistry::Register<ThrowAction>("TestThrow");
        FsmActionRegistry::Register<DropMachineAction>("TestDropMachine");
    }
    void SetUp() override {
        Journal().clear();
        GlobalVariables::Reset();
    }
    // The clock must move first so that Update already sees the new time. LateUpdate comes last,
    // so an action whose state was left during Update gets no late call.
    static void Frame(Fsm& fsm, float dt = 0.1f) {
        AdvanceClock(dt);
        fsm.Update();
        fsm.LateUpdate();
    }
    rr::test::LogCapture log;
};

// The first frame starts the machine and puts it in Waiting. The nine frames after it add 0.9 s,
// and at an interval of 0.3 s that gives 0.9 / 0.3 = 3 counts.
TEST_F(FsmMachineTest, AuthoredMachineWaitsCountsAndLeavesOnAnEventFromCode) {
    auto fsm = Fsm::Create(LoadDefinition("counter.json"));
    EXPECT_FALSE(fsm->HasStarted());
    EXPECT_EQ(fsm->ActiveStateName(), "");
    fsm->Variables().SetFloat("interval", 0.3f); // set by code before the first update

    Frame(*fsm);
    EXPECT_TRUE(fsm->HasStarted());
    EXPECT_EQ(fsm->ActiveStateName(), "Waiting");
    for (int i = 0; i < 9; ++i)
        Frame(*fsm); // 0.9 s after entering
    EXPECT_EQ(fsm->Variables().GetInt("count"), 3);

    // SendEvent acts at once: the state has changed by the time it returns, with no frame in
    // between.
    fsm->SendEvent("STOP");
    EXPECT_EQ(fsm->ActiveStateName(), "Stopped");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "counter stopped"));
    for (int i = 0; i < 10; ++i)
        Frame(*fsm);
    EXPECT_EQ(fsm->Variables().GetInt("count"), 3);
}

// Both actions finish in their first update, so FINISHED moves the machine to B inside the same
// Update. By the time LateUpdate runs a2 has exited, hence no "a2.late" even though it asked for
// late calls. B is entered in that frame but gets its first update in the next one.
TEST_F(FsmMachineTest, HooksRunInOrderAndLateUpdateOnlyWhenAsked) {
    auto fsm = Fsm::Create(Definition(R"({
        "states": [
          {"name": "A",
           "actions": [{"type": "TestRecord", "tag": "a1", "finishOnUpdate": true},
                       {"type": "TestRecord", "tag": "a2", "late": true, "finishOnUpdate": true}],
           "transitions": [{"event": "FINISHED", "to": "B"}]},
          {"name": "B", "actions": [{"type": "TestRecord", "tag": "b"}]}
        ]})"));
    Frame(*fsm);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a1.enter", "a2.enter", "a1.update", "a2.update",
                                                   "a1.exit", "a2.exit", "b.enter"}));
    Journal().clear();
    Frame(*fsm);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"b.update"}));
}

TEST_F(FsmMachineTest, LateUpdateRunsForActionsThatAskedForIt) {
    auto fsm = Fsm::Create(Definition(R"({
        "states": [{"name": "A", "actions": [{"type": "TestRecord", "tag": "x", "late": true},
                                             {"type": "TestRecord", "tag": "y"}]}]})"));
    Frame(*fsm);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"x.enter", "y.enter", "x.update", "y.update", "x.late"}));
}

// IGNORED has no transition in A, so it is dropped and entering carries on with a2. GO leaves for
// B at once: a2 gets its exit, and a4 is neither entered nor exited. IGNORED is not kept for later
// either, or B would send the machine back to A.
TEST_F(FsmMachineTest, EventDuringEnteringSkipsTheRestOfTheStateOnlyWhenItLeaves) {
    auto fsm = Fsm::Create(Definition(R"({
        "states": [
          {"name": "A",
           "actions": [{"type": "SendEvent", "sendEvent": "IGNORED"},
                       {"type": "TestRecord", "tag": "a2"},
                       {"type": "SendEvent", "sendEvent": "GO"},
                       {"type": "TestRecord", "tag": "a4"}],
           "transitions": [{"event": "GO", "to": "B"}]},
          {"name": "B", "transitions": [{"event": "IGNORED", "to": "A"}]}
        ]})"));
    fsm->Start();
    EXPECT_EQ(fsm->ActiveStateName(), "B");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a2.enter", "a2.exit"}));
}

// A state without actions has nothing to wait for, so Start passes through Empty into Slow. Log
// completes immediately, but FINISHED needs the 0.25 s Wait as well: two frames give 0.2 s, which
// is too short, and the third gives 0.3 s.
TEST_F(FsmMachineTest, FinishedFollowsTheLastActionAndAnEmptyStatePassesAtOnce) {
    auto fsm = Fsm::Create(Definition(R"({
        "startState": "Empty",
        "states": [
          {"name": "Empty", "transitions": [{"event": "FINISHED", "to": "Slow"}]},
          {"name": "Slow",
           "actions": [{"type": "Wait", "time": 0.25}, {"type": "Log", "text": "instant"}],
           "transitions": [{"event": "FINISHED", "to": "Done"}]},
          {"name": "Done"}
        ]})"));
    fsm->Start();
    EXPECT_EQ(fsm->ActiveStateName(), "Slow");
    Frame(*fsm);
    Frame(*fsm);
    EXPECT_EQ(fsm->ActiveStateName(), "Slow");
    Frame(*fsm);
    EXPECT_EQ(fsm->ActiveStateName(), "Done");
}

// With no startState the machine begins in Idle, the first state listed. Idle does not handle
// FAIL, so the global transition takes it to Failed. Driving handles FAIL itself, so its own
// transition to Idle wins.
TEST_F(FsmMachineTest, StateTransitionsWinOverGlobalOnes) {
    auto fsm = Fsm::Create(Definition(R"({
        "globalTransitions": [{"event": "FAIL", "to": "Failed"}],
        "states": [
          {"name": "Idle", "transitions": [{"event": "GO", "to": "Driving"}]},
          {"name": "Driving", "transitions": [{"event": "FAIL", "to": "Idle"}]},
          {"name": "Failed"}
        ]})"));
    fsm->Start();
    fsm->SendEvent("FAIL");
    EXPECT_EQ(fsm->ActiveStateName(), "Failed");
    auto other = Fsm::Create(fsm->Definition());
    other->Start();
    other->SendEvent("GO");
    other->SendEvent("FAIL");
    EXPECT_EQ(other->ActiveStateName(), "Idle");
}

// Being created is not enough to hear a broadcast: c has no active state yet, and d stays in
// Playing because it was disabled after its start.
TEST_F(FsmMachineTest, BroadcastReachesEveryRunningMachineOnly) {
    auto def = Definition(R"({
        "globalTransitions": [{"event": "GAMEPLAY/LEVEL_FAILED", "to": "Failed"}],
        "states": [{"name": "Playing"}, {"name": "Failed"}]})");
    auto a = Fsm::Create(def, "a");
    auto b = Fsm::Create(def, "b");
    auto notStarted = Fsm::Create(def, "c");
    auto switchedOff = Fsm::Create(def, "d");
    a->Start();
    b->Start();
    switchedOff->Start();
    switchedOff->SetEnabled(false);

    Broadcast("GAMEPLAY/LEVEL_FAILED");
    EXPECT_EQ(a->ActiveStateName(), "Failed");
    EXPECT_EQ(b->ActiveStateName(), "Failed");
    EXPECT_EQ(notStarted->ActiveStateName(), "");
    EXPECT_EQ(switchedOff->ActiveStateName(), "Playing");
    // An event no machine knows is simply dropped.
    Broadcast("NOBODY/LISTENS");
}

// Start sets off transitions that keep triggering one another until the per-frame limit cuts them,
// which leaves exactly one error in the log. The bounds are loose, above 10 and at most
// kMaxTransitionsPerFrame, so no exact count is fixed here.
TEST_F(FsmMachineTest, RunawayEventLoopIsCutAndLogged) {
    auto fsm = Fsm::Create(LoadDefinition("runaway.json"));
    auto bystander = Fsm::Create(LoadDefinition("counter.json"));
    Frame(*bystander);
    fsm->Start();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "chain cut"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    int bounces = fsm->Variables().GetInt("bounces");
    EXPECT_GT(bounces, 10);
    EXPECT_LE(bounces, Fsm::kMaxTransitionsPerFrame);
    // The rest of the frame the machine stays put; the next frame it handles events again.
    fsm->SendEvent("BOUNCE");
    EXPECT_EQ(fsm->Variables().GetInt("bounces"), bounces);
    bystander->SendEvent("STOP");
    EXPECT_EQ(bystander->ActiveStateName(), "Stopped");
    // Advancing the clock alone opens a new frame for the limit; no Update is needed before events
    // work again.
    AdvanceClock(0.1f);
    fsm->SendEvent("BOUNCE");
    EXPECT_GT(fsm->Variables().GetInt("bounces"), bounces);
}

TEST_F(FsmMachineTest, ThrowingActionIsLoggedAndTheStateGoesOn) {
    auto fsm = Fsm::Create(Definition(R"({
        "name": "Fragile",
        "states": [{"name": "A", "actions": [{"type": "TestThrow"}, {"type": "TestRecord", "tag": "after"}]}]})"));
    fsm->Start();
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "broken action"));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Fragile"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"after.enter"}));
}

TEST_F(FsmMachineTest, MachineDroppedFromItsOwnActionFinishesSafely) {
    gHeld = Fsm::Create(Definition(R"({
        "states": [{"name": "A", "actions": [{"type": "TestDropMachine"}, {"type": "TestRecord", "tag": "never"}],
                    "transitions": [{"event": "FINISHED", "to": "B"}]},
                   {"name": "B", "actions": [{"type": "TestRecord", "tag": "never"}]}]})"));
    // A weak pointer does not keep the machine alive, so expired() tells whether the runtime, too,
    // has let go of it once Start returns.
    std::weak_ptr<Fsm> watch = gHeld;
    gHeld->Start();
    EXPECT_TRUE(watch.expired());
    // An empty journal means that neither the action after the drop nor the one in state B was
    // entered.
    EXPECT_TRUE(Journal().empty());
    Broadcast("FINISHED");
}

// Events are dropped, not queued: STOP sent before Start has no effect once the machine runs.
// While disabled, 20 frames or 2 s add no count. After SetEnabled(true) the machine takes events
// again without another Start.
TEST_F(FsmMachineTest, EventsBeforeStartAndWhileSwitchedOffAreIgnored) {
    auto fsm = Fsm::Create(LoadDefinition("counter.json"));
    fsm->SendEvent("STOP");
    fsm->Start();
    EXPECT_EQ(fsm->ActiveStateName(), "Waiting");
    fsm->SetEnabled(false);
    fsm->SendEvent("STOP");
    for (int i = 0; i < 20; ++i)
        Frame(*fsm);
    EXPECT_EQ(fsm->ActiveStateName(), "Waiting");
    EXPECT_EQ(fsm->Variables().GetInt("count"), 0);
    fsm->SetEnabled(true);
    fsm->SendEvent("STOP");
    EXPECT_EQ(fsm->ActiveStateName(), "Stopped");
}

// A copy takes over the current values, here count 5, and then keeps its own. For first, one
// Update starts the machine and three more pass 0.1 s each, which at interval 0.1 gives 5 + 3 = 8;
// second keeps the authored interval and stays at 5.
TEST_F(FsmMachineTest, CopiesOwnTheirVariables) {
    auto original = Fsm::Create(LoadDefinition("counter.json"));
    original->Variables().SetInt("count", 5);
    auto first = original->Copy();
    auto second = original->Copy();
    EXPECT_EQ(first->Variables().GetInt("count"), 5);
    first->Variables().SetFloat("interval", 0.1f);
    for (int i = 0; i < 4; ++i) {
        AdvanceClock(0.1f);
        first->Update();
        second->Update();
    }
    EXPECT_EQ(first->Variables().GetInt("count"), 5 + 3);
    EXPECT_EQ(second->Variables().GetInt("count"), 5);
    EXPECT_EQ(original->Variables().GetInt("count"), 5);
    EXPECT_FALSE(original->HasStarted());
}

// Frames are given to the parent alone, so a count in sub proves that the parent's Update is
// passed on to it. Starting is not passed on, stopping is.
TEST_F(FsmMachineTest, SubMachineRunsWithItsParentAndStopsWithIt) {
    auto parent = Fsm::Create(Definition(R"({"states": [{"name": "Idle"}]})"));
    auto sub = parent->CreateSubFsm(LoadDefinition("counter.json"));
    sub->Variables().SetFloat("interval", 0.1f);
    Frame(*parent);
    EXPECT_FALSE(sub->HasStarted()); // its user starts it
    sub->Start();
    for (int i = 0; i < 3; ++i)
        Frame(*parent);
    EXPECT_GE(sub->Variables().GetInt("count"), 1);
    parent->Stop();
    EXPECT_TRUE(sub->IsStopped());
}

// Faults surface in two phases. Parsing reports the structure: start state, transition targets,
// doubled states. Creating a machine reports the actions: unknown types, bad parameters, wrong
// variable kinds. Neither phase gives up, and with "Nowhere" unknown the machine still runs the
// first A.
TEST_F(FsmMachineTest, AuthoringFaultsAreLoggedAndTheRestStillRuns) {
    auto def = Definition(R"({
        "name": "Faulty",
        "startState": "Nowhere",
        "variables": [{"name": "n", "type": "int"}, {"name": "s", "type": "string"}],
        "states": [
          {"name": "A",
           "actions": [{"type": "NoSuchAction"},
                       {"type": "IntAdd", "intVariable": {"var": "missing"}, "add": 1},
                       {"type": "IntAdd", "intVariable": {"var": "s"}, "add": 1},
                       {"type": "IntAdd", "intVariable": {"var": "n"}, "add": "two"},
                       {"type": "IntAdd", "intVariable": {"var": "n"}, "ad": 5},
                       {"type": "SendEvent", "eventTarget": 5, "sendEvent": 7},
                       {"type": "SendEvent", "eventTarget": {"machine": "Other", "object": "nobody"}},
                       {"type": "Wait", "realTime": "yes", "time": {"var": "s"}},
                       {"type": "SetVariable", "variable": 3, "value": 4},
                       {"type": "IntAdd", "intVariable": {"var": "n"}, "add": 2}],
           "transitions": [{"event": "GO", "to": "Missing"}, {"event": "FINISHED"}]},
          {"name": "A"}
        ]})");
    for (const char* fault :
         {"unknown start state", "unknown state \"Missing\"", "needs \"event\" and \"to\"", "declared twice"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, fault)) << fault;
    log.Clear();
    auto fsm = Fsm::Create(def);
    for (const char* fault :
         {"unknown action type", "no variable \"missing\"", "is string, not int", "is not a int value",
          "\"ad\": unknown parameter", "an event target is", "an event is given by its name",
          "\"object\": \"nobody\" is not a sceneObject value", "expected true or false",
          "is string, not float", "must name a variable"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, fault)) << fault;
    fsm->Start();
    // The faulty adds add their constructed default (0) or nothing; the good one adds 2; the
    // misspelt one adds its default add of 0.
    EXPECT_EQ(fsm->Variables().GetInt("n"), 2);
}

TEST_F(FsmMachineTest, NotAMachineGivesNothing) {
    for (const char* text : {"", "[1,2]", "{\"name\": \"x\"}", "{\"states\": 3}", "{ broken"}) {
        EXPECT_EQ(FsmDefinition::Parse(text, "bad"), nullptr) << text;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not valid JSON"));
}

// A mistyped name costs the whole machine, while a mistyped variable is reported and the machine
// still comes back. The nested case closes its 500 brackets correctly, so it is the depth that
// gets refused, not the syntax.
TEST_F(FsmMachineTest, MistypedMembersAreLoggedWithTheFileAndFieldNeverThrown) {
    struct Case {
        std::string text;
        bool machine;      // whether a machine still comes back
        const char* field; // named in the error
    };
    const Case cases[] = {
        {R"({"states":[],"name":5})", false, "\"name\""},
        {R"({"states":[],"name":null})", false, "\"name\""},
        {R"({"states":[],"variables":[{"name":"v","type":5}]})", true, "variable"},
        {R"({"states":[],"variables":[{"name":"v","type":"enum","enumType":[1]}]})", true,
         "unknown enum type"},
        {R"({"states":[],"variables":[{"name":"v","type":"array","elementType":{}}]})", true, "elementType"},
        {"{\"states\":" + std::string(500, '[') + std::string(500, ']') + "}", false, "nested deeper"},
    };
    for (const auto& c : cases) {
        log.Clear();
        FsmDefinitionPtr def;
        EXPECT_NO_THROW(def = FsmDefinition::Parse(c.text, "Fsm/broken.json")) << c.text;
        EXPECT_EQ(def != nullptr, c.machine) << c.text;
        EXPECT_TRUE(log.Contains("Fsm/broken.json")) << c.text;
        EXPECT_TRUE(log.Contains(c.field)) << c.text;
    }
}

// Errors go under the third argument, the file, not under the registered path. In the text's
// second line two spaces, the brace, "name" in quotes, the colon and a space fill columns 1 to 11,
// so the stray closing brace sits at column 12.
TEST_F(FsmMachineTest, ARegisteredMachineIsReportedByTheFileItCameFrom) {
    MachineTemplate::Register("Fsm/Test/Broken", "{\"states\": [\n  {\"name\": }]}", "quests/broken.json");
    const auto machine = MachineTemplate::Load("Fsm/Test/Broken");
    ASSERT_TRUE(machine);
    EXPECT_FALSE(machine->Definition());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "quests/broken.json: machine is not valid JSON"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "line 2, column 12"));
}

TEST_F(FsmMachineTest, DefinitionJsonFormReadsBackTheSame) {
    auto def = LoadDefinition("counter.json");
    auto json = def->ToJson();
    auto again = FsmDefinition::FromJson(json, "again");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ToJson(), json);
    // The time stays a reference to the variable and is not replaced by its value. The doubled
    // braces make nlohmann build an object with one member instead of an array of two strings.
    EXPECT_EQ(json["states"][0]["actions"][0]["time"], (nlohmann::ordered_json{{"var", "interval"}}));
}

} // namespace
} // namespace rr::platform::fsm
