// Cost of one engine frame with 10,000 components that have Update (and a transform write each),
// plus a few routines and frame hooks; heap allocations per steady-state frame as a counter.
#include "bench/support/AllocCounter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <benchmark/benchmark.h>

namespace {

using namespace rr::platform;

class Spinner : public Behaviour {
    RR_COMPONENT(Spinner)

public:
    float angle = 0.0f;

protected:
    void Update() override {
        angle += 1.0f;
        // Keeps the angle bounded: 361 becomes 1, while exactly 360 stays.
        if (angle > 360.0f) angle -= 360.0f;
    }
};

class Mover : public Behaviour {
    RR_COMPONENT(Mover)

protected:
    // Runs on the fixed step, so the number of moves in a frame follows the engine's fixed-time
    // accounting, not the frame count.
    void FixedUpdate() override {
        transform().SetLocalPosition(transform().localPosition() + Vector3{0.01f, 0, 0});
    }
};

void BM_FrameWith10000UpdateComponents(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Error);
    Engine::Reset();
    for (int i = 0; i < 10000; ++i) {
        auto go = GameObject::Create("Obj");
        go->AddComponent<Spinner>();
        // True for 100 of the 10,000 objects. Each of these also gets a second Spinner to own its
        // routine, which makes 10,100 Spinners in all.
        if (i % 100 == 0) {
            go->AddComponent<Mover>();
            go->AddComponent<Spinner>()->StartRoutine([] { return RoutineYield::NextFrame(); });
        }
    }
    int ticks = 0;
    const HookId hook = Engine::AddFrameHook(FramePhase::Update, 0, [&ticks] { ++ticks; });
    for (int i = 0; i < 5; ++i)
        Engine::Frame(1.0 / 60.0); // starts, list compaction, capacities
    std::uint64_t allocations = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        // A new scope for each iteration limits the count to the engine frame.
        rr::bench::AllocationScope scope;
        Engine::Frame(1.0 / 60.0);
        allocations += scope.Count();
        ++frames;
    }
    // The divisor falls back to 1 so that a run without iterations doesn't divide by zero.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1));
    // The hook refers to the local ticks, so it has to be removed before this function returns.
    Engine::RemoveFrameHook(hook);
    Engine::Reset();
}
BENCHMARK(BM_FrameWith10000UpdateComponents)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
