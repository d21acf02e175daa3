// State machines in steady play: frames of running machines, broadcasts that switch their states,
// and global variable writes. Each reports heap allocations per iteration (expected 0).
#include "bench/support/AllocCounter.h"
#include "bench/support/FrameBench.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/fsm/GlobalVariables.h"
#include "platform/fsm/StateMachine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rr::platform;
using namespace rr::platform::fsm;

// Runs many machines that share one parsed definition. In Walk they count ticks and raise speed
// every frame; the global transition takes them to Hit from a broadcast, and Hit's compare sends
// BACK while ticks is above 0. SetUpMachines prepares both benchmarks: one then times plain
// frames, the other times broadcasts with a frame in between now and then.
constexpr const char* kMachine = R"({
  "name": "Zombie",
  "variables": [{"name": "ticks", "type": "int"}, {"name": "speed", "type": "float", "value": 1},
                {"name": "label", "type": "string", "value": "a label longer than the small-string buffer"}],
  "globals": [{"name": "QD_LEVEL/ZOMBIES_COUNTER", "type": "int"}],
  "globalTransitions": [{"event": "QD_LEVEL/ZOMBIE_KILLED", "to": "Hit"}],
  "states": [
    {"name": "Walk", "actions": [
      {"type": "IntAdd", "intVariable": {"var": "ticks"}, "add": 1, "everyFrame": true},
      {"type": "FloatAdd", "floatVariable": {"var": "speed"}, "add": 0.5, "everyFrame": true, "perSecond": true},
      {"type": "Wait", "time": 1000}]},
    {"name": "Hit", "actions": [
      {"type": "SetVariable", "variable": {"var": "label"}, "value": "hit by a turret, another long text"},
      {"type": "IntCompare", "integer1": {"var": "ticks"}, "integer2": 0, "greaterThan": "BACK"}],
     "transitions": [{"event": "BACK", "to": "Walk"}]}
  ]})";

void SetUpMachines(int count) {
    Engine::Reset();
    // Parsed once and handed to every machine, before any timing starts.
    auto definition = FsmDefinition::Parse(kMachine, "bench");
    for (int i = 0; i < count; ++i) {
        auto machine = GameObject::Create("Zombie")->AddComponent<StateMachine>();
        machine->SetDefinition(definition);
    }
    // These frames let Walk raise ticks above 0. Hit needs that to send BACK, or a broadcast would
    // leave the machine in Hit.
    for (int i = 0; i < 3; ++i)
        Engine::Frame(1.0 / 60.0);
}

void BM_FrameOfRunningMachines(benchmark::State& state) {
    SetUpMachines(static_cast<int>(state.range(0)));
    rr::bench::RunFramesCountingAllocations(state);
}
BENCHMARK(BM_FrameOfRunningMachines)->Arg(100)->Arg(300);

void BM_BroadcastSwitchingStates(benchmark::State& state) {
    SetUpMachines(static_cast<int>(state.range(0)));
    // Opened after the setup, so building the machines is not counted.
    rr::bench::AllocationScope allocations;
    int sinceFrame = 0;
    for (auto _ : state) {
        // Each broadcast makes two transitions per machine; stay under the per-frame chain limit.
        if (++sinceFrame == 50) {
            sinceFrame = 0;
            // Runs on iterations 50, 100, 150 and so on, ahead of that iteration's broadcast. At
            // most 50 broadcasts, or 100 transitions per machine, fall between two frames. The
            // frame is timed too, spread over the iterations.
            Engine::Frame(1.0 / 60.0);
        }
        Broadcast("QD_LEVEL/ZOMBIE_KILLED");
        // Adding 1 to the value just read makes every write a real change.
        GlobalVariables::SetInt("QD_LEVEL/ZOMBIES_COUNTER",
                                GlobalVariables::GetInt("QD_LEVEL/ZOMBIES_COUNTER") + 1);
    }
    // The count is read before Engine::Reset, which keeps the teardown out of it.
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    Engine::Reset();
}
BENCHMARK(BM_BroadcastSwitchingStates)->Arg(100);

} // namespace

BENCHMARK_MAIN();
