// A resource request (check and apply of a two-entry cost list, and a single gain) against the
// profile record, with its heap allocations per request once the class pool is warm.
#include "bench/support/AllocCounter.h"
#include "game/profile/UserResourcesModel.h"
#include "game/resources/GameResourceController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace rr::game;

void BM_ResourceRequests(benchmark::State& state) {
    rr::platform::Log::SetMinimumLevel(rr::platform::LogLevel::Error);
    rr::platform::Engine::Reset();
    auto record = std::make_shared<UserResourcesModel>();
    GameResourceController controller(record);
    auto subscription = controller.ResourceChanges().Subscribe([](const ResourceData&) {});
    const std::vector<ResourceData> costs{{false, ResourceType::Gold, 3}, {false, ResourceType::Nitro, 1}};
    const ResourceData income{true, ResourceType::Gold, 3};
    const ResourceData nitro{true, ResourceType::Nitro, 1};
    controller.TryApplyResource(income);
    controller.TryApplyResource(nitro);
    controller.TryApplyResources(costs);

    rr::bench::AllocationScope scope;
    for (auto _ : state) {
        controller.TryApplyResource(income);
        controller.TryApplyResource(nitro);
        benchmark::DoNotOptimize(controller.TryApplyResources(costs));
    }
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(scope.Count()), benchmark::Counter::kAvgIterations);
    subscription->Dispose();
}
BENCHMARK(BM_ResourceRequests);

} // namespace

BENCHMARK_MAIN();
