#pragma once

#include "bench/support/AllocCounter.h"
#include "platform/core/Engine.h"

#include <benchmark/benchmark.h>

namespace rr::bench {

// One engine frame of 1/60 s per iteration over the world as set up, reporting heap allocations
// per frame as "allocs/iter"; resets the engine afterwards.
inline void RunFramesCountingAllocations(benchmark::State& state) {
    AllocationScope allocations;
    for (auto _ : state)
        platform::Engine::Frame(1.0 / 60.0);
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    platform::Engine::Reset();
}

} // namespace rr::bench
