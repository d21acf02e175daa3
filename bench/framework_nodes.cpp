// One publish on a port value that forwards to two connected port values, each with a subscriber:
// the per-arrival cost of a flow. Heap allocations per publish as a counter.
#include "bench/support/AllocCounter.h"
#include "framework/nodes/GamePortValue.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace rr::framework;

struct Hit {
    int value = 0;
};

void BM_PortValuePublishToTwoWriters(benchmark::State& state) {
    auto source = std::make_shared<GamePortValue>();
    auto left = std::make_shared<GamePortValue>();
    auto right = std::make_shared<GamePortValue>();
    source->Connect(left);
    source->Connect(right);
    int sum = 0;
    auto a = left->Receive<Hit>().Subscribe([&](const Hit& h) { sum += h.value; });
    auto b = right->Receive<Hit>().Subscribe([&](const Hit& h) { sum += h.value; });
    auto c = source->PortValueChanged().Subscribe([&] { ++sum; });
    source->Publish(Hit{1}); // slots made once per type

    rr::bench::AllocationScope allocations;
    std::int64_t publishes = 0;
    for (auto _ : state) {
        source->Publish(Hit{1});
        ++publishes;
    }
    benchmark::DoNotOptimize(sum);
    state.counters["allocs_per_publish"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(publishes > 0 ? publishes : 1);
}
BENCHMARK(BM_PortValuePublishToTwoWriters);

} // namespace

BENCHMARK_MAIN();
