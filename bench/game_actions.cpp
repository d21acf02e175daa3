// The game's every-frame state-machine actions in steady play: clamping, arithmetic on another
// machine's integer and the upright look-at, on many objects. Reports heap allocations per frame
// (expected 0).
#include "bench/support/FrameBench.h"
#include "game/actions/GameActions.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/fsm/StateMachine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rr::platform;
using namespace rr::platform::fsm;

// Gives each object two machines: Counter, which only holds an integer, and Turret, whose single
// state runs three actions. One of these reaches across to Counter by its name and changes count
// there. All turrets share one target, and a few frames run before the measured ones.
constexpr const char* kCounter = R"({"name": "Counter", "variables": [{"name": "count", "type": "int"}],
    "states": [{"name": "Idle"}]})";

// Each component of aim lies outside its range, so the clamp has work on all three axes: (3, -2,
// 9) becomes (1, 0, 5). The result goes to clamped, leaving aim out of range for the next frame.
constexpr const char* kTurret = R"({"name": "Turret",
  "variables": [{"name": "aim", "type": "vector3", "value": [3, -2, 9]}, {"name": "clamped", "type": "vector3"},
                {"name": "target", "type": "sceneObject"}, {"name": "count", "type": "int"}],
  "states": [{"name": "Track", "actions": [
    {"type": "Vector3ClampXYZ", "vector": {"var": "aim"}, "xRange": [-1, 1], "yRange": [0, 1],
     "zRange": [0, 5], "clampValue": {"var": "clamped"}, "everyFrame": true},
    {"type": "FsmIntOperator", "fsmName": "Counter", "variableName": "count", "Value": 1,
     "ModifyFsmValue": true, "StoreResult": {"var": "count"}, "everyFrame": true},
    {"type": "LookAt2", "targetObject": {"var": "target"}, "keepVertical": true, "constraintLocally": false}]}]})";

void BM_FrameOfEveryFrameActions(benchmark::State& state) {
    Engine::Reset();
    // Comes before the parsing, because kTurret names the game's own action types.
    rr::game::RegisterGameActions();
    auto counter = FsmDefinition::Parse(kCounter, "bench counter");
    auto turret = FsmDefinition::Parse(kTurret, "bench turret");
    auto target = GameObject::Create("Target");
    // Placed 3 units above the turrets, so keepVertical has a height difference to deal with.
    target->transform().SetPosition({0, 3, 20});
    for (int i = 0; i < state.range(0); ++i) {
        auto object = GameObject::Create("Turret");
        // Spacing along x gives each turret its own direction: number 0 faces straight down z,
        // number 20 turns 45 degrees.
        object->transform().SetPosition({static_cast<float>(i), 0, 0});
        object->AddComponent<StateMachine>()->SetDefinition(counter);
        auto machine = object->AddComponent<StateMachine>();
        machine->SetDefinition(turret);
        // Set after SetDefinition, since the definition declares the target variable.
        machine->Variables().Set("target", FsmValue::SceneObject(Ref<Object>(target)));
    }
    for (int i = 0; i < 3; ++i)
        Engine::Frame(1.0 / 60.0);
    rr::bench::RunFramesCountingAllocations(state);
}
BENCHMARK(BM_FrameOfEveryFrameActions)->Arg(100)->Arg(300);

} // namespace

BENCHMARK_MAIN();
