/*
 * Drives state machine components through whole engine frames and checks what outside code can see
 * of them: active state, variables, log and lifetime. The suite setup registers the test actions
 * and machine templates; a test then attaches a machine through AddMachine or an inline JSON
 * definition, and Frames moves the engine on. A machine starts in its first enabled frame and not
 * when it is added, so variables set before that frame are inputs to its start state. Events sent
 * from code act at once, with no frame in between.
 */
#include "platform/fsm/StateMachine.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneDump.h"
#include "platform/core/SceneManager.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/fsm/TemplateControl.h"
#include "tests/platform/fsm/FsmTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace rr::platform::fsm {
namespace {

using fsmtest::Definition;
using fsmtest::ReadData;

// Destroys its machine's object from inside the machine, at once or at the end of the frame.
class DestroyOwnerAction : public FsmAction {
public:
    // The definition's JSON sets this field by key, which lets the destruction test run the same
    // action in both modes.
    void DeclareParams(FsmParamReader& p) override { p.Param("immediate", immediate); }
    // Nothing touches the action after either call, because destroying the object can take down
    // the machine that owns this action. It never finishes by itself.
    void OnEnter() override {
        if (immediate)
            DestroyImmediate(Owner());
        else
            Destroy(Owner());
    }
    bool immediate = true;
};

// Runs a sub-machine from a template, applying its inputs, and finishes.
class RunTemplateAction : public FsmAction {
public:
    void DeclareParams(FsmParamReader& p) override { p.Param("control", control); }
    void OnEnter() override {
        // Created on the first entry only; entering the state again reuses the same sub-machine,
        // with the inputs applied afresh before it starts over.
        if (!sub_) sub_ = control.CreateSubFsm(Fsm());
        if (sub_) {
            // Inputs go in before Start because the sub-machine's first state may read them as it
            // is entered.
            control.ApplyOverrides(*sub_);
            sub_->Start();
        }
        // Finishes without waiting for the sub-machine, which goes on being updated with its
        // parent. It is also reached when there is no sub-machine, so a failed creation does not
        // hold the state.
        Finish();
    }
    TemplateControl control;

private:
    // The qualified type is needed because inside an action plain Fsm names the accessor that
    // OnEnter calls.
    std::shared_ptr<fsm::Fsm> sub_;
};

// Counts its late updates into a variable; a late-running action the way a look-at would be.
class LateCountAction : public FsmAction {
public:
    // Late updates are opt-in, and the request is made at construction so that it is in place
    // before the action is first entered.
    LateCountAction() { RequireLateUpdate(); }
    void DeclareParams(FsmParamReader& p) override { p.Param("counter", counter); }
    // The parameter is bound to a machine variable in the JSON, so the new count lands in that
    // variable, where the test can read it.
    void OnLateUpdate() override { counter.SetValue(counter.Value() + 1); }
    IntParam counter;
};

class StateMachineTest : public ::testing::Test {
protected:
    // Runs once, before the first SetUp. The names registered here outlast Engine::Reset: every
    // SetUp resets the engine, and the tests still find their templates and actions afterwards.
    static void SetUpTestSuite() {
        FsmActionRegistry::Register<DestroyOwnerAction>("TestDestroyOwner");
        FsmActionRegistry::Register<RunTemplateAction>("TestRunTemplate");
        FsmActionRegistry::Register<LateCountAction>("TestLateCount");
        MachineTemplate::Register("Tests/Fsm/Counter", ReadData("counter.json"));
        MachineTemplate::Register("Tests/Fsm/Switch", ReadData("switch.json"));
        MachineTemplate::Register("Tests/Fsm/Runaway", ReadData("runaway.json"));
        // A child machine that waits 0.05 s, less than one default frame of 0.1 s, and then sends
        // CHILD/DONE to the machine named Parent.
        MachineTemplate::Register("Tests/Fsm/Notify", R"({"states": [
            {"name": "Wait", "actions": [{"type": "Wait", "time": 0.05}], "transitions": [{"event": "FINISHED", "to": "Tell"}]},
            {"name": "Tell", "actions": [{"type": "SendEvent", "eventTarget": {"machine": "Parent"}, "sendEvent": "CHILD/DONE"}]}]})");
    }
    // Global variables, scenes and broadcast listeners are shared by the whole process, so each
    // test resets on both sides: it starts clean whatever ran before and leaves nothing for a
    // later suite.
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    // The default step makes ten frames one second, which the timing sums in the tests rely on.
    static void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i)
            Engine::Frame(dt);
    }
    // The path must be one registered in SetUpTestSuite. The enabled flag is set before any frame
    // runs, so a machine added as off gets no update at all. With an empty name the machine still
    // reports one, as the first test checks.
    static Ref<StateMachine> AddMachine(const Ref<GameObject>& object, const char* path,
                                        const char* name = "", bool enabled = true) {
        auto machine = object->AddComponent<StateMachine>();
        machine->SetFsmName(name);
        machine->SetTemplate(MachineTemplate::Load(path));
        machine->SetEnabled(enabled);
        return machine;
    }

    // Belongs to the fixture, which gtest builds anew for each test, so counts of logged errors
    // cover one test only.
    rr::test::LogCapture log;
};

// With an interval of 0.3 s, the nine frames after the starting one give 0.9 s, enough for three
// counts and short of a fourth.
TEST_F(StateMachineTest, JsonMachineWaitsCountsAndLeavesOnAnEventFromCode) {
    auto object = GameObject::Create("Counter");
    auto machine = AddMachine(object, "Tests/Fsm/Counter");
    EXPECT_EQ(machine->FsmName(), "Counter");
    EXPECT_FALSE(machine->HasStarted());
    // Set while the machine has not started, so the first wait already uses it.
    machine->Variables().SetFloat("interval", 0.3f);

    Frames(1);
    EXPECT_TRUE(machine->HasStarted());
    EXPECT_EQ(machine->ActiveStateName(), "Waiting");
    Frames(9);
    EXPECT_EQ(machine->Variables().GetInt("count"), 3);

    // The event is handled inside SendEvent: the state has changed before another frame runs.
    machine->SendEvent("STOP");
    EXPECT_EQ(machine->ActiveStateName(), "Stopped");
    // Another full second would add three more counts if the timer still ran.
    Frames(10);
    EXPECT_EQ(machine->Variables().GetInt("count"), 3);
}

TEST_F(StateMachineTest, StartsOnFirstUpdateWithTheVariablesCodeSetAfterInstantiate) {
    auto templ = GameObject::CreateTemplate("Level");
    // The machine sits on a template, which never runs; only the instantiated copy does.
    AddMachine(templ, "Tests/Fsm/Switch");
    auto copy = Instantiate(templ);
    auto machine = copy->GetComponent<StateMachine>();
    ASSERT_TRUE(machine);
    EXPECT_FALSE(machine->HasStarted());
    // This is the window the test is about: the copy exists, but its start state has not been
    // entered. Had the machine started inside Instantiate, startedAt would miss the 7.
    machine->Variables().SetInt("level", 7);
    Frames(1);
    EXPECT_EQ(machine->Variables().GetInt("startedAt"), 7);
    // The start state also publishes the level as a global variable, which the reset test below
    // uses as well.
    EXPECT_EQ(GlobalVariables::GetInt("TEST/LEVEL_NUMBER"), 7);
}

TEST_F(StateMachineTest, AuthoredOffStartsOnTheUpdateAfterItIsSwitchedOn) {
    auto object = GameObject::Create("Quests");
    auto machine = AddMachine(object, "Tests/Fsm/Counter", "Quests", false);
    Frames(3);
    EXPECT_FALSE(machine->HasStarted());
    // A machine that is off must not hear this. If the event were kept for later, the machine
    // would end up in Stopped and not in Waiting.
    Broadcast("STOP");
    machine->SetEnabled(true);
    // Enabling alone starts nothing; the start comes with the next update, which leaves code the
    // chance to set variables first.
    EXPECT_FALSE(machine->HasStarted());
    Frames(1);
    EXPECT_TRUE(machine->HasStarted());
    EXPECT_EQ(machine->ActiveStateName(), "Waiting");
    // Switched off again it pauses: it neither counts nor hears events.
    machine->SetEnabled(false);
    // Two seconds of frames, so a timer that still ran while off would have time to show up in the
    // count.
    Frames(20);
    machine->SendEvent("STOP");
    EXPECT_EQ(machine->Variables().GetInt("count"), 0);
    EXPECT_EQ(machine->ActiveStateName(), "Waiting");
}

// Three frames give exactly three late updates, so the frame that starts the machine already
// includes one.
TEST_F(StateMachineTest, LateActionsRunAfterEveryUpdateOfTheFrame) {
    auto object = GameObject::Create("Turret");
    auto machine = object->AddComponent<StateMachine>();
    machine->SetDefinition(Definition(R"({"variables": [{"name": "late", "type": "int"}],
        "states": [{"name": "Aim", "actions": [{"type": "TestLateCount", "counter": {"var": "late"}}]}]})"));
    Frames(3);
    EXPECT_EQ(machine->Variables().GetInt("late"), 3);
    // Deactivating the object stops late updates too, although the machine component itself stays
    // enabled.
    object->SetActive(false);
    Frames(2);
    EXPECT_EQ(machine->Variables().GetInt("late"), 3);
}

TEST_F(StateMachineTest, GlobalEventBroadcastReachesMachinesOnDifferentObjects) {
    auto a = AddMachine(GameObject::Create("A"), "Tests/Fsm/Switch");
    auto b = AddMachine(GameObject::Create("B"), "Tests/Fsm/Switch");
    // Both machines have to be started before the broadcast, or there would be no active state to
    // react to it.
    Frames(1);
    // Delivery is immediate, as with SendEvent: both machines have moved on by the time the call
    // returns.
    Broadcast("TEST/UPGRADE");
    EXPECT_EQ(a->ActiveStateName(), "Upgraded");
    EXPECT_EQ(b->ActiveStateName(), "Upgraded");
    EXPECT_EQ(a->Variables().GetInt("level"), 10);
    EXPECT_EQ(b->Variables().GetInt("level"), 10);
}

// Copies start from the template's value of 100 and then go separate ways. Five frames are 0.5 s,
// so the machine with the 0.1 s interval counts up while the one with 10 s cannot count even once.
TEST_F(StateMachineTest, TemplateCopiedTwiceKeepsSeparateVariables) {
    auto templ = GameObject::CreateTemplate("Quest");
    auto original = AddMachine(templ, "Tests/Fsm/Counter", "Quest");
    original->Variables().SetInt("count", 100);

    auto first = Instantiate(templ)->GetComponent<StateMachine>();
    auto second = Instantiate(templ)->GetComponent<StateMachine>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->FsmName(), "Quest");
    EXPECT_EQ(first->Variables().GetInt("count"), 100);
    first->Variables().SetFloat("interval", 0.1f);
    second->Variables().SetFloat("interval", 10.0f);
    Frames(5);
    // Only growth is checked, because 0.1 as a float and 0.1 as a double differ slightly and a
    // count may fall one frame later than the plain sum suggests.
    EXPECT_GT(first->Variables().GetInt("count"), 100);
    EXPECT_EQ(second->Variables().GetInt("count"), 100);
    EXPECT_EQ(original->Variables().GetInt("count"), 100);
    EXPECT_FALSE(original->HasStarted()); // templates never run

    // A running machine copied with its object carries its current values, not the template's.
    first->Variables().SetInt("count", 42);
    auto third = Instantiate(Ref<GameObject>(&first->gameObject()))->GetComponent<StateMachine>();
    EXPECT_EQ(third->Variables().GetInt("count"), 42);
    // Values are copied but progress is not: the copy of a running machine still begins at its
    // start state.
    EXPECT_FALSE(third->HasStarted());
}

TEST_F(StateMachineTest, SceneDumpShowsTheCurrentVariableValues) {
    auto object = GameObject::Create("Counter");
    auto machine = AddMachine(object, "Tests/Fsm/Counter", "Flow");
    // An unusual number, so that finding it in the dump can hardly be a chance match. No frame has
    // run, so the dump has to read variables of a machine that has not started.
    machine->Variables().SetInt("count", 12345);
    auto dump = SceneDump::Dump(*object);
    EXPECT_NE(dump.find("Flow"), std::string::npos) << dump;
    EXPECT_NE(dump.find("12345"), std::string::npos) << dump;
}

// The variable refers to a child inside the template, so instantiating must redirect it to the
// matching child of the copy. A plain copy of the reference would make HIDE switch off the
// template's own marker.
TEST_F(StateMachineTest, CopiedSceneObjectVariablePointsIntoTheCopy) {
    auto templ = GameObject::CreateTemplate("Car");
    auto child = GameObject::CreateTemplate("Marker");
    child->transform().SetParent(&templ->transform());
    auto machine = AddMachine(templ, "Tests/Fsm/Switch");
    machine->Variables().Set("target", FsmValue::SceneObject(FsmObjectRef(child)));

    auto copy = Instantiate(templ);
    auto copyMachine = copy->GetComponent<StateMachine>();
    auto copyChild = copy->transform().Find("Marker");
    ASSERT_TRUE(copyChild);
    // Starts the copy's machine, so that it is in a state that listens for HIDE.
    Frames(1);
    copyMachine->SendEvent("HIDE");
    EXPECT_FALSE(copyChild->gameObject().activeSelf());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(StateMachineTest, MachineAuthoredInATemplateLoadsThroughResources) {
    // Two of the four variable entries are bad on purpose: one names a variable the machine
    // template does not have, the other gives text for an int. Each is logged and passed over, and
    // the rest still applies.
    Resources::RegisterTemplateJson("Tests/Fsm/Car", R"({
        "name": "Car",
        "children": [{"name": "Marker"}],
        "components": [{"type": "StateMachine", "enabled": false, "fields": {
            "fsmName": "Flow", "template": "Tests/Fsm/Switch",
            "variables": [{"name": "level", "value": "3"}, {"name": "target", "object": {"ref": "Marker"}},
                          {"name": "missing", "value": "1"}, {"name": "startedAt", "value": "soon"}]}}]})");
    auto car = Instantiate(Resources::LoadTemplate("Tests/Fsm/Car"));
    ASSERT_TRUE(car);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no variable \"missing\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"soon\" is not a int value"));
    auto machine = StateMachine::Find(car, "Flow");
    ASSERT_TRUE(machine);
    EXPECT_FALSE(machine->enabled());
    // The component is authored as disabled, so these frames must leave it unstarted.
    Frames(2);
    EXPECT_FALSE(machine->HasStarted());
    machine->SetEnabled(true);
    Frames(1);
    // The 3 was written as text in the JSON and turned into the variable's int type; the start
    // state then copied it from level to startedAt.
    EXPECT_EQ(machine->Variables().GetInt("startedAt"), 3);
    // Checks that the "ref" path was resolved to the marker under this instance.
    machine->SendEvent("HIDE");
    auto marker = car->transform().Find("Marker");
    ASSERT_TRUE(marker);
    EXPECT_FALSE(marker->gameObject().activeSelf());
}

// Names tell apart several machines on one object, both for Find and for a SendEvent target that
// gives no object.
TEST_F(StateMachineTest, MachinesOnOneObjectAreFoundByNameAndReachedAsEventTargets) {
    auto object = GameObject::Create("Menu");
    // Added before the sender on purpose: the STOP sent in the first frame needs a machine that
    // has already started.
    auto counter = AddMachine(object, "Tests/Fsm/Counter", "Flow");
    auto sender = object->AddComponent<StateMachine>();
    sender->SetFsmName("Sender");
    sender->SetDefinition(Definition(R"({"states": [{"name": "Send", "actions": [
        {"type": "SendEvent", "eventTarget": {"machine": "Flow"}, "sendEvent": "STOP"}]}]})"));
    EXPECT_EQ(StateMachine::Find(object, "Flow"), counter);
    EXPECT_EQ(StateMachine::Find(object, "Sender"), sender);
    // An unknown name gives an empty reference, not an error.
    EXPECT_FALSE(StateMachine::Find(object, "Missing"));
    Frames(1); // Flow starts first, then Sender stops it
    EXPECT_EQ(counter->ActiveStateName(), "Stopped");
}

TEST_F(StateMachineTest, EventSentToAMachineOnAnotherObject) {
    auto target = GameObject::Create("Boss");
    auto death = AddMachine(target, "Tests/Fsm/Counter", "OnDeathMachine");
    auto source = GameObject::Create("Level");
    auto sender = source->AddComponent<StateMachine>();
    // The target is given by machine name plus an object taken from a variable, so one definition
    // can reach whichever object code assigns to boss.
    sender->SetDefinition(Definition(R"({
        "variables": [{"name": "boss", "type": "sceneObject"}],
        "states": [{"name": "Idle", "transitions": [{"event": "KILL", "to": "Kill"}]},
                   {"name": "Kill", "actions": [{"type": "SendEvent", "sendEvent": "STOP",
                     "eventTarget": {"machine": "OnDeathMachine", "object": {"var": "boss"}}}]}]})"));
    sender->Variables().Set("boss", FsmValue::SceneObject(FsmObjectRef(target)));
    Frames(1);
    // The whole chain runs inside this call: KILL enters the Kill state, its entry action sends
    // STOP, and the other machine changes state before the call returns.
    sender->SendEvent("KILL");
    EXPECT_EQ(death->ActiveStateName(), "Stopped");
    // A target object that is gone receives nothing and breaks nothing.
    DestroyImmediate(target);
    sender->SendEvent("KILL");
}

TEST_F(StateMachineTest, DestroyingItsObjectFromItsOwnActionIsSafe) {
    // The two modes differ in when the object goes: in the middle of the action, or once the
    // frame's updates are over.
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "immediate" : "end of frame");
        auto object = GameObject::Create("Doomed");
        auto machine = object->AddComponent<StateMachine>();
        // The JSON is spliced around the flag. The IntAdd after the destroying action gives the
        // machine work still to do at the moment its object goes away.
        auto json = std::string(R"({"variables": [{"name": "after", "type": "int"}], "states": [
            {"name": "A", "actions": [{"type": "TestDestroyOwner", "immediate": )") +
                    (immediate ? "true" : "false") + R"(},
                {"type": "IntAdd", "intVariable": {"var": "after"}, "add": 1}]}]})";
        machine->SetDefinition(FsmDefinition::Parse(json, "doomed"));
        // A weak pointer, because a shared one would keep the machine alive and expired() could
        // never become true.
        std::weak_ptr<Fsm> fsm = machine->MachinePtr();
        Frames(1);
        EXPECT_FALSE(object);
        EXPECT_TRUE(fsm.expired());
        // One more frame shows that nothing left behind in the update lists still calls the dead
        // machine.
        Frames(1);
    }
    EXPECT_EQ(log.Count(LogLevel::Exception), 0u);
}

TEST_F(StateMachineTest, RunawayLoopInAComponentIsCutAndTheFrameGoesOn) {
    // A chain of transitions that never settles would hang the frame if the machine did not cut
    // it.
    auto looping = AddMachine(GameObject::Create("Loop"), "Tests/Fsm/Runaway");
    auto counter = AddMachine(GameObject::Create("Counter"), "Tests/Fsm/Counter");
    counter->Variables().SetFloat("interval", 0.1f);
    Frames(3);
    // One error over three frames: the cut is reported once and not again on every update.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "chain cut"));
    // The other machine kept counting, so the cut did not cost the rest of the frame.
    EXPECT_GT(counter->Variables().GetInt("count"), 0);
    EXPECT_TRUE(looping->HasStarted());
}

TEST_F(StateMachineTest, ObjectValuesReadBackFromTheirTextInALoadedScene) {
    auto level = GameObject::Create("Level");
    auto boss = GameObject::Create("Boss");
    // The parent matters to the expected texts: an object is written as its path from the root,
    // hence Level/Boss.
    boss->transform().SetParent(&level->transform());
    auto machine = AddMachine(boss, "Tests/Fsm/Counter", "OnDeath");
    auto cases = {FsmValue::SceneObject(FsmObjectRef(boss)), FsmValue::Object(FsmObjectRef(machine)),
                  FsmValue::Object(FsmObjectRef(level)),
                  FsmValue::Array(VarType::SceneObject, {FsmValue::SceneObject(FsmObjectRef(level))})};
    // Matches the cases above by position. A component is its object's path, a # and the type
    // name; an array is written as JSON with its elements as strings.
    const char* texts[] = {"Level/Boss", "Level/Boss#StateMachine", "Level", "[\"Level\"]"};
    auto text = std::begin(texts);
    for (const auto& value : cases) {
        SCOPED_TRACE(*text);
        // Compares and then steps to the next text; the trace above reads the current one first,
        // so the two stay in step.
        EXPECT_EQ(value.ToText(), *text++);
        // The text does not say what type it holds, so the receiving value must be given its type
        // first, and an array its element type as well.
        FsmValue back =
            value.Type() == VarType::Array ? FsmValue::Array(value.ElementType()) : FsmValue(value.Type());
        ASSERT_TRUE(back.ParseText(value.ToText()));
        EXPECT_EQ(back, value);
    }
    FsmValue missing(VarType::SceneObject);
    // A path that leads to nothing is refused, so ParseText tells a wrong path from a good one.
    EXPECT_FALSE(missing.ParseText("Level/Nobody"));
    FsmValue component(VarType::Object);
    EXPECT_FALSE(component.ParseText("Level/Boss#NoSuchComponent"));
    // A destroyed object reads as none.
    FsmValue held = FsmValue::SceneObject(FsmObjectRef(boss));
    DestroyImmediate(boss);
    EXPECT_EQ(held.ToText(), "null");
}

TEST_F(StateMachineTest, ResetClearsGlobalVariablesAndBroadcastListeners) {
    AddMachine(GameObject::Create("Level"), "Tests/Fsm/Switch");
    // A bare machine with no component, held by the test itself. It survives the reset, which is
    // what makes the broadcast check at the end meaningful.
    auto outside = Fsm::Create(MachineTemplate::Load("Tests/Fsm/Switch")->Definition());
    outside->Start();
    EXPECT_TRUE(GlobalVariables::HasInt("TEST/LEVEL_NUMBER"));
    GlobalVariables::SetString("TEST/NEXT_LEVEL", "Level_03");
    Engine::Reset();
    EXPECT_FALSE(GlobalVariables::Has("TEST/LEVEL_NUMBER"));
    // Setting a global variable that is not declared fails and logs its name; it does not create
    // the variable.
    EXPECT_FALSE(GlobalVariables::SetInt("TEST/LEVEL_NUMBER", 3));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TEST/LEVEL_NUMBER"));
    Broadcast("TEST/UPGRADE");
    // With its listener still registered, the machine would now be in Upgraded.
    EXPECT_EQ(outside->ActiveStateName(), "Start");
}

TEST_F(StateMachineTest, SceneActionsLoadAndUnloadByNameAlsoFromAVariable) {
    static int builtA = 0;
    SceneManager::RegisterScene("FsmTestMain", [](Scene) {});
    SceneManager::RegisterScene("FsmTestLevel", [](Scene) { ++builtA; });
    // Loaded first so that the test can show the additive load leaving it in place.
    SceneManager::LoadScene("FsmTestMain");
    // The Load state names this variable and not a scene, so the scene to load is looked up
    // through the global.
    GlobalVariables::DeclareString("NEXT LEVEL NAME", "FsmTestLevel");
    auto object = GameObject::Create("Flow");
    auto machine = object->AddComponent<StateMachine>();
    // Each working state goes back to Idle on FINISHED, so one machine can serve the three
    // requests one after another.
    machine->SetDefinition(Definition(R"({"states": [
        {"name": "Idle", "transitions": [{"event": "LOAD", "to": "Load"}, {"event": "UNLOAD", "to": "Unload"},
                                         {"event": "BAD", "to": "Bad"}]},
        {"name": "Load", "actions": [{"type": "LoadScene", "sceneName": {"global": "NEXT LEVEL NAME"}, "additive": true}],
         "transitions": [{"event": "FINISHED", "to": "Idle"}]},
        {"name": "Unload", "actions": [{"type": "UnloadScene", "sceneName": "FsmTestLevel"}],
         "transitions": [{"event": "FINISHED", "to": "Idle"}]},
        {"name": "Bad", "actions": [{"type": "LoadScene", "sceneName": "NoSuchScene"}, {"type": "UnloadScene", "sceneName": "NoSuchScene"}],
         "transitions": [{"event": "FINISHED", "to": "Idle"}]}]})"));
    Frames(1);
    machine->SendEvent("LOAD");
    EXPECT_FALSE(SceneManager::GetSceneByName("FsmTestLevel").IsValid()); // loads at the end of the frame
    Frames(1);
    EXPECT_TRUE(SceneManager::GetSceneByName("FsmTestLevel").IsValid());
    EXPECT_TRUE(SceneManager::GetSceneByName("FsmTestMain").IsValid());
    machine->SendEvent("UNLOAD");
    Frames(1);
    EXPECT_FALSE(SceneManager::GetSceneByName("FsmTestLevel").IsValid());
    // Both actions fail on an unknown scene but still finish: the machine is back in Idle without
    // a frame, with an error for the load and a warning for the unload.
    machine->SendEvent("BAD");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown scene \"NoSuchScene\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"NoSuchScene\" is not loaded"));
    EXPECT_EQ(machine->ActiveStateName(), "Idle");
}

TEST_F(StateMachineTest, SubMachineFromATemplateTakesItsInputsAndRunsWithItsParent) {
    auto parent = GameObject::Create("Parent")->AddComponent<StateMachine>();
    // One input is bound to the parent's step variable and the other is a constant, so both ways
    // of passing an input are covered.
    parent->SetDefinition(Definition(R"({
        "variables": [{"name": "step", "type": "float", "value": 0.1}],
        "states": [{"name": "Run", "actions": [{"type": "TestRunTemplate", "control": {
            "template": "Tests/Fsm/Counter",
            "inputs": [{"name": "interval", "value": {"var": "step"}}, {"name": "count", "value": 50}]}}]}]})"));
    Frames(1);
    ASSERT_EQ(parent->Fsm().SubFsms().size(), 1u);
    auto sub = parent->Fsm().SubFsms()[0];
    EXPECT_EQ(sub->Variables().GetFloat("interval"), 0.1f);
    Frames(3);
    // Counting starts at the input 50. Three frames at a 0.1 s interval must add at least 2; the
    // bound leaves room for where the first tick falls.
    EXPECT_GE(sub->Variables().GetInt("count"), 52);
    EXPECT_EQ(sub->Owner(), Ref<GameObject>(&parent->gameObject()));

    auto sameFrame = GameObject::Create("Parent")->AddComponent<StateMachine>();
    // The name has to be Parent, because the Notify template addresses its event to a machine of
    // that name.
    sameFrame->SetFsmName("Parent");
    sameFrame->SetDefinition(Definition(R"({"states": [
        {"name": "Run", "actions": [{"type": "TestRunTemplate", "control": {"template": "Tests/Fsm/Notify"}}],
         "transitions": [{"event": "CHILD/DONE", "to": "Done"}]},
        {"name": "Done"}]})"));
    // The starting frame does not use up the child's 0.05 s wait, so the parent is still in Run.
    Frames(1);
    EXPECT_EQ(sameFrame->ActiveStateName(), "Run");
    Frames(1); // the sub-machine tells its parent while the parent is updating it
    EXPECT_EQ(sameFrame->ActiveStateName(), "Done");

    auto bad = GameObject::Create("Bad")->AddComponent<StateMachine>();
    bad->SetDefinition(Definition(R"({"states": [{"name": "Run", "actions": [
        {"type": "TestRunTemplate", "control": {"template": "Tests/Fsm/Missing"}},
        {"type": "TestRunTemplate", "control": {"template": "Tests/Fsm/Counter", "inputs": [{"name": "nope", "value": 1}]}}]}]})"));
    // Both mistakes are reported as soon as the definition is set, before any frame has run.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no machine template \"Tests/Fsm/Missing\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no variable \"nope\""));
    // The faulty definition must still get through a frame.
    Frames(1);
}

} // namespace
} // namespace rr::platform::fsm
