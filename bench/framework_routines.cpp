// Cost of stepping routines on one phase of the scheduler, and heap allocations per frame in steady
// state: 1,000 routines running, 1,000 waiting inside sub-routines, and a phase where routines keep
// starting and ending.
#include "bench/support/AllocCounter.h"
#include "framework/routines/GameRoutine.h"
#include "framework/routines/Routine.h"
#include "framework/routines/RoutineExtension.h"
#include "platform/core/Time.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace fw = rr::framework;

namespace {

constexpr int kRoutines = 1000;

void ReportPerFrame(benchmark::State& state, const rr::bench::AllocationScope& scope,
                    std::int64_t stepsPerFrame) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(scope.Count()), benchmark::Counter::kAvgIterations);
    // Seconds per routine step.
    state.counters["s/step"] = benchmark::Counter(static_cast<double>(state.iterations() * stepsPerFrame),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

fw::Routine Forever(std::int64_t& counter) {
    while (true) {
        ++counter;
        co_yield nullptr;
    }
}

// Waits in a timed sub-routine, over and over.
fw::Routine WaitsForever(std::int64_t& counter) {
    while (true) {
        ++counter;
        co_yield fw::RoutineExtension::WaitForSeconds(nullptr, 0.5f);
    }
}

fw::Routine Short(std::int64_t& counter) {
    ++counter;
    co_yield nullptr;
    ++counter;
}

void BM_Step1000RunningRoutines(benchmark::State& state) {
    fw::GameRoutine phase(fw::RoutineType::Update);
    std::int64_t counter = 0;
    for (int i = 0; i < kRoutines; ++i)
        phase.AddRoutine(Forever(counter), false);
    phase.Update(); // warm-up
    rr::bench::AllocationScope scope;
    for (auto _ : state) {
        phase.Update();
        benchmark::DoNotOptimize(counter);
    }
    ReportPerFrame(state, scope, kRoutines);
}
BENCHMARK(BM_Step1000RunningRoutines);

void BM_Step1000RoutinesInTimedSubRoutines(benchmark::State& state) {
    rr::platform::Time::State().deltaTime = 1.0f / 60.0f;
    fw::GameRoutine phase(fw::RoutineType::Update);
    std::int64_t counter = 0;
    for (int i = 0; i < kRoutines; ++i)
        phase.AddRoutine(WaitsForever(counter), false);
    // Warm-up: long enough for every waiting routine to have started its next wait at least once.
    for (int i = 0; i < 120; ++i)
        phase.Update();
    rr::bench::AllocationScope scope;
    for (auto _ : state) {
        phase.Update();
        benchmark::DoNotOptimize(counter);
    }
    ReportPerFrame(state, scope, kRoutines);
}
BENCHMARK(BM_Step1000RoutinesInTimedSubRoutines);

// 1,000 running, plus 100 started and 100 ended every frame: tasks come from the class pool and
// coroutine frames from the recycling pool.
void BM_StartAndEnd100RoutinesPerFrame(benchmark::State& state) {
    fw::GameRoutine phase(fw::RoutineType::Update);
    std::int64_t counter = 0;
    for (int i = 0; i < kRoutines; ++i)
        phase.AddRoutine(Forever(counter), false);
    auto frame = [&] {
        for (int i = 0; i < 100; ++i)
            phase.AddRoutine(Short(counter), false);
        phase.Update();
    };
    // Warm-up: until the phase's lists and the running table have reached their steady size.
    for (int i = 0; i < 50; ++i)
        frame();
    rr::bench::AllocationScope scope;
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(counter);
    }
    ReportPerFrame(state, scope, kRoutines + 200);
}
BENCHMARK(BM_StartAndEnd100RoutinesPerFrame);

} // namespace

BENCHMARK_MAIN();
