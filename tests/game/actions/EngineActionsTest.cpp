/*
 * Runs the engine-facing actions inside small state machines written as JSON and reads the outcome
 * mostly from the state the machine ends in. An action's own event and the general FINISHED event
 * lead to different states, so the active state name tells which one was sent. Machines whose
 * first state needs a scene object are loaded, given their variables through SetObject and only
 * then stepped; the others are started directly with Run. What the state cannot show, such as
 * transforms, pools, the active scene or recorded haptics, is checked on the engine objects.
 */
#include "framework/pools/BatchedPoolExtensions.h"
#include "framework/pools/ObjectPool.h"
#include "platform/core/Application.h"
#include "platform/core/Instantiate.h"
#include "platform/core/SceneManager.h"
#include "platform/fsm/FsmValue.h"
#include "platform/haptics/Haptics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/actions/ActionFixture.h"

#include <cmath>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace rr::game::test {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;
using platform::fsm::FsmValue;
using platform::fsm::StateMachine;

// Call it between Load and the first frame when the starting state reads the variable. The
// assertion returns from this helper only, so after a failed set the calling test still goes on.
void SetObject(StateMachine& machine, const char* name, const Ref<GameObject>& object) {
    ASSERT_TRUE(machine.Variables().Set(name, FsmValue::SceneObject(Ref<platform::Object>(object))));
}

// The name must be a variable the machine declares, since the result of Get is dereferenced
// directly. An empty variable gives an empty reference.
Ref<GameObject> GetObject(StateMachine& machine, const char* name) {
    return machine.Variables().Get(name)->AsObject().As<GameObject>();
}

class EngineActionsTest : public ActionFixture {};

// Both pool actions name their own Complete event beside a FINISHED transition. An action that
// does its work leads to Spawned or Back, and one with nothing to work on leads to NotSpawned or
// NothingBack. The %BATCHED% mark is not JSON, so the text must go through PoolMachine before it
// is loaded.
constexpr const char* kPoolMachine = R"({"name": "Spawner",
    "variables": [{"name": "source", "type": "sceneObject"}, {"name": "parent", "type": "sceneObject"},
                  {"name": "spawned", "type": "sceneObject"}],
    "states": [
      {"name": "Spawn", "actions": [{"type": "SpawnSceneObjectFromPool", "SourceObject": {"var": "source"},
          "Position": [1, 2, 3], "Parent": {"var": "parent"}, "Result": {"var": "spawned"}, "Complete": "SPAWNED"}],
       "transitions": [{"event": "SPAWNED", "to": "Spawned"}, {"event": "FINISHED", "to": "NotSpawned"}]},
      {"name": "Spawned", "transitions": [{"event": "DESPAWN", "to": "Despawn"}]},
      {"name": "NotSpawned"},
      {"name": "Despawn", "actions": [{"type": "DespawnSceneObjectToPool", "TargetObject": {"var": "spawned"},
          "IsBatched": %BATCHED%, "Complete": "BACK"}],
       "transitions": [{"event": "BACK", "to": "Back"}, {"event": "FINISHED", "to": "NothingBack"}]},
      {"name": "Back"}, {"name": "NothingBack"}]})";

std::string PoolMachine(bool batched) {
    std::string json = kPoolMachine;
    // 9 is the length of %BATCHED%. The replacement carries no quotes, so the loader sees a JSON
    // boolean and not a string.
    json.replace(json.find("%BATCHED%"), 9, batched ? "true" : "false");
    return json;
}

TEST_F(EngineActionsTest, PooledCopiesAreSpawnedUnderTheParentAndGoBack) {
    auto crate = GameObject::CreateTemplate("Crate");
    auto parent = GameObject::Create("Parent");
    // Set away from the origin to tell local from world placement: the copy's local position must
    // be (1, 2, 3), whereas a world position of (1, 2, 3) would make it (-9, 2, 3).
    parent->transform().SetPosition({10, 0, 0});
    // Load and not Run, because Spawn reads source and parent in the first frame and would find
    // them empty.
    auto machine = Load(PoolMachine(false));
    SetObject(*machine, "source", crate);
    SetObject(*machine, "parent", parent);
    StepFrames(1);

    ASSERT_EQ(machine->ActiveStateName(), "Spawned");
    const auto copy = GetObject(*machine, "spawned");
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, crate);
    // The parent reports its child by transform, so the expected side wraps the address of the
    // parent's transform in a Ref.
    EXPECT_EQ(copy->transform().parent(), Ref<platform::Transform>(&parent->transform()));
    EXPECT_EQ(copy->transform().localPosition(), (Vector3{1, 2, 3}));
    EXPECT_TRUE(framework::ObjectPool::PoolOf(copy));

    // The event is handled within the call: the machine is in Back without another frame.
    machine->SendEvent("DESPAWN");
    EXPECT_EQ(machine->ActiveStateName(), "Back");
    // Despawning switches the copy off but does not destroy it, so the reference still holds.
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->activeSelf());
    // Back in its pool: the next spawn of the template reuses it.
    EXPECT_EQ(framework::ObjectPool::Spawn(crate), copy);
}

TEST_F(EngineActionsTest, ABatchedDespawnWaitsForTheBatcher) {
    auto crate = GameObject::CreateTemplate("Crate");
    auto machine = Load(PoolMachine(true));
    SetObject(*machine, "source", crate);
    StepFrames(1);
    const auto copy = GetObject(*machine, "spawned");
    ASSERT_TRUE(copy);
    // The parent variable was left empty here, which puts the copy at the root of the scene.
    EXPECT_FALSE(copy->transform().parent());

    machine->SendEvent("DESPAWN");
    // With batching, BACK is sent as soon as the copy is queued. The state therefore moves on
    // while the object is still active, and code that follows this event cannot count on the copy
    // being gone.
    EXPECT_EQ(machine->ActiveStateName(), "Back");
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(framework::BatchedPoolExtensions::QueuedCount(), 1u);
    // Two frames are enough for the batcher to empty its queue and switch the copy off.
    StepFrames(2);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(framework::BatchedPoolExtensions::QueuedCount(), 0u);
}

TEST_F(EngineActionsTest, EmptyVariablesSpawnAndDespawnNothingAndSendNoEvent) {
    // Run starts the machine with source still empty, so the spawn ends through FINISHED and
    // SPAWNED is not sent.
    auto machine = Run(PoolMachine(false));
    EXPECT_EQ(machine->ActiveStateName(), "NotSpawned");

    // A separate machine is needed, as the pool machine above stops in NotSpawned and cannot reach
    // its Despawn state. IsBatched is left out here.
    auto despawner = Run(R"({"name": "Despawner", "variables": [{"name": "target", "type": "sceneObject"}],
        "states": [{"name": "Despawn", "actions": [{"type": "DespawnSceneObjectToPool",
            "TargetObject": {"var": "target"}, "Complete": "BACK"}],
          "transitions": [{"event": "BACK", "to": "Back"}, {"event": "FINISHED", "to": "Finished"}]},
          {"name": "Back"}, {"name": "Finished"}]})");
    EXPECT_EQ(despawner->ActiveStateName(), "Finished");
}

TEST_F(EngineActionsTest, ASceneObjectIsValidOnlyWhileItLives) {
    // Yes and No both lead back to Check, so a single machine can be asked again after the target
    // changes.
    const std::string json = R"({"name": "Check", "variables": [{"name": "target", "type": "sceneObject"}],
        "states": [{"name": "Idle", "transitions": [{"event": "CHECK", "to": "Check"}]},
          {"name": "Check", "actions": [{"type": "IsValidSceneObjectAction", "targetObject": {"var": "target"},
              "trueEvent": "YES", "falseEvent": "NO"}],
           "transitions": [{"event": "YES", "to": "Yes"}, {"event": "NO", "to": "No"}]},
          {"name": "Yes", "transitions": [{"event": "CHECK", "to": "Check"}]},
          {"name": "No", "transitions": [{"event": "CHECK", "to": "Check"}]}]})";
    auto machine = Run(json);
    // The first check is made on a variable that was never given an object, which counts as not
    // valid.
    machine->SendEvent("CHECK");
    EXPECT_EQ(machine->ActiveStateName(), "No");

    auto box = GameObject::Create("Box");
    SetObject(*machine, "target", box);
    machine->SendEvent("CHECK");
    EXPECT_EQ(machine->ActiveStateName(), "Yes");

    // The variable is not cleared, so it still refers to the destroyed box. The check has to look
    // at whether the object lives, not merely at whether the variable was set.
    platform::DestroyImmediate(box);
    machine->SendEvent("CHECK");
    EXPECT_EQ(machine->ActiveStateName(), "No");
}

TEST_F(EngineActionsTest, ALoadedSceneIsActivatedAndAMissingOneKeepsTheStateWaiting) {
    // Registering only makes the scene loadable by name. It is not loaded yet, which is the
    // situation the first machine meets.
    platform::SceneManager::RegisterScene("ActionsExtra", [](platform::Scene) {});
    const std::string json = R"({"name": "Scenes", "states": [
        {"name": "Activate", "actions": [{"type": "SetSceneActive", "sceneName": "ActionsExtra"}],
         "transitions": [{"event": "FINISHED", "to": "Done"}]}, {"name": "Done"}]})";

    auto waiting = Run(json);
    // Together with the frame in Run, three frames pass without the action finishing.
    StepFrames(2);
    EXPECT_EQ(waiting->ActiveStateName(), "Activate");

    const auto extra = platform::SceneManager::LoadScene("ActionsExtra", platform::LoadSceneMode::Additive);
    // An additive load leaves the active scene as it was. Without this check the last expectation
    // could hold even if the action did nothing.
    ASSERT_NE(platform::SceneManager::GetActiveScene(), extra);
    auto machine = Run(json);
    EXPECT_EQ(machine->ActiveStateName(), "Done");
    EXPECT_EQ(platform::SceneManager::GetActiveScene(), extra);
}

TEST_F(EngineActionsTest, TheGarbageCollectorModeIsSetOutsideTheEditorOnly) {
    using platform::Application;
    using platform::GarbageCollectorMode;
    const std::string json = R"({"name": "Gc", "states": [{"name": "Off",
        "actions": [{"type": "SetGarbageCollectorModeAction", "mode": "Disabled"}]}]})";
    ASSERT_EQ(Application::garbageCollectorMode(), GarbageCollectorMode::Enabled);
    // Still in the editor, so the action leaves the mode as it was.
    Run(json);
    EXPECT_EQ(Application::garbageCollectorMode(), GarbageCollectorMode::Enabled);

    Application::SetEditor(false);
    // The state has no transitions, so a new machine is started to carry out the action again
    // under the changed setting.
    Run(json);
    EXPECT_EQ(Application::garbageCollectorMode(), GarbageCollectorMode::Disabled);
}

TEST_F(EngineActionsTest, HapticsAreAskedForOnlyWithVibrationOn) {
    using platform::Haptics;
    using platform::HapticType;
    // Covers the switch given as a variable and as a literal, on and off. Of the five actions, the
    // two with vibration off must leave no trace.
    Run(R"({"name": "Haptics", "variables": [{"name": "on", "type": "bool", "value": true}],
        "states": [{"name": "Buzz", "actions": [
            {"type": "HapticsInitialize"},
            {"type": "HapticsDefaultVibrate", "vibrationOn": {"var": "on"}},
            {"type": "HapticsDefaultVibrate", "vibrationOn": false},
            {"type": "HapticsVibrate", "hapticType": "HeavyImpact", "vibrationOn": true},
            {"type": "HapticsVibrate", "hapticType": "Success", "vibrationOn": false}]}]})");

    EXPECT_TRUE(Haptics::IsInitialized());
    std::vector<std::pair<Haptics::Kind, HapticType>> asked;
    // The type is compared for the Haptic kind only; for the other kinds it is set to None, so the
    // result does not depend on what they record there.
    for (const auto& e : Haptics::Recorded())
        asked.emplace_back(e.kind, e.kind == Haptics::Kind::Haptic ? e.type : HapticType::None);
    const std::vector<std::pair<Haptics::Kind, HapticType>> expected{
        {Haptics::Kind::Initialize, HapticType::None},
        {Haptics::Kind::Vibrate, HapticType::None},
        {Haptics::Kind::Haptic, HapticType::HeavyImpact}};
    // Compares whole lists, so the order of the requests and the absence of extra ones are checked
    // too.
    EXPECT_EQ(asked, expected);
}

TEST_F(EngineActionsTest, TheRigidBodyIsFoundOnTheTargetOrAnAncestor) {
    auto body = GameObject::Create("Body");
    body->AddComponent<platform::Rigidbody>();
    auto part = GameObject::Create("Part");
    part->transform().SetParent(&body->transform());
    auto bolt = GameObject::Create("Bolt");
    bolt->transform().SetParent(&part->transform());
    const std::string json = R"({"name": "Find", "variables": [{"name": "found", "type": "sceneObject"}],
        "states": [{"name": "Find", "actions": [{"type": "GetRigidBodyFromParent", "gameObject": "owner",
            "saveToValue": {"var": "found"}, "OnFound": "FOUND"}],
          "transitions": [{"event": "FOUND", "to": "Found"}, {"event": "FINISHED", "to": "Missing"}]},
          {"name": "Found"}, {"name": "Missing"}]})";

    // The machine sits on the bolt, two levels below the body, so looking at the direct parent
    // alone would not find it.
    auto machine = Run(json, bolt);
    EXPECT_EQ(machine->ActiveStateName(), "Found");
    EXPECT_EQ(GetObject(*machine, "found"), body);

    // Without an object, Run builds the machine on a new "Actor" that has neither a parent nor a
    // Rigidbody, so the search comes up empty.
    auto loose = Run(json);
    EXPECT_EQ(loose->ActiveStateName(), "Missing");
    EXPECT_FALSE(GetObject(*loose, "found"));
}

TEST_F(EngineActionsTest, LookAtFacesTheTargetAndCanKeepUpright) {
    auto target = GameObject::Create("Target");
    target->transform().SetPosition({0, 5, 10});
    const auto lookAt = [&](bool keepVertical) {
        // The text passes through fmt, so literal braces are doubled and the single pair takes
        // keepVertical, which is printed as true or false and is valid JSON as it stands.
        auto machine =
            Load(fmt::format(R"({{"name": "Look", "variables": [{{"name": "target", "type": "sceneObject"}}],
            "states": [{{"name": "Look", "actions": [{{"type": "LookAt2", "targetObject": {{"var": "target"}},
                "keepVertical": {}, "constraintLocally": false}}]}}]}})",
                             keepVertical));
        SetObject(*machine, "target", target);
        StepFrames(1);
        // Returns the object and not the machine. The machine stays on it as a component, so later
        // frames keep turning it.
        return Ref<GameObject>(&machine->gameObject());
    };
    const auto expectForward = [](const Ref<GameObject>& o, Vector3 expected) {
        const auto f = o->transform().forward();
        // Callers pass the offset to the target, and its length is removed here: (0, 5, 10)
        // becomes about (0, 0.447, 0.894).
        expected = expected.normalized();
        EXPECT_NEAR(f.x, expected.x, 1e-4f);
        EXPECT_NEAR(f.y, expected.y, 1e-4f);
        EXPECT_NEAR(f.z, expected.z, 1e-4f);
    };

    const auto free = lookAt(false);
    expectForward(free, {0, 5, 10});
    const auto upright = lookAt(true);
    // Keeping upright drops the height difference: (0, 5, 10) becomes (0, 0, 10), which points
    // along (0, 0, 1).
    expectForward(upright, {0, 0, 1});

    // Every frame by default, after the other updates.
    target->transform().SetPosition({10, 5, 0});
    // Neither machine is restarted, so both objects can face the new position only if the action
    // goes on working after its first frame.
    StepFrames(1);
    expectForward(free, {10, 5, 0});
    expectForward(upright, {1, 0, 0});
}

} // namespace
} // namespace rr::game::test
