// Spawn and despawn of a pooled scene object and of a pooled plain object, with the heap
// allocations per cycle in steady state.
#include "bench/support/AllocCounter.h"
#include "framework/lifetime/DisposableAction.h"
#include "framework/lifetime/LifeTimeDefinition.h"
#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/pools/ClassPool.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/ObjectPoolExtension.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

using rr::framework::ClassPool;
using rr::framework::DisposableAction;
using rr::framework::ObjectPoolExtension;
using rr::platform::GameObject;
using rr::platform::Quaternion;
using rr::platform::Vector3;

void ReportAllocations(benchmark::State& state, const rr::bench::AllocationScope& scope) {
    state.counters["allocs/cycle"] =
        benchmark::Counter(static_cast<double>(scope.Count()), benchmark::Counter::kAvgIterations);
}

// A pooled subscription handle: taken, armed, tied to a lifetime, ended, returned.
void BM_PooledPlainObject(benchmark::State& state) {
    rr::framework::LifeTimeDefinition lifeTime;
    std::int64_t runs = 0;
    auto cycle = [&] {
        auto handle = ClassPool::Spawn<DisposableAction>();
        handle->Initialize([&runs] { ++runs; });
        rr::framework::RxLifetimeExtension::AddTo(handle, *lifeTime.LifeTime());
        lifeTime.Release();
        handle->MakeDespawn();
    };
    cycle(); // warm-up: the pool and the lifetime's lists reach their size
    rr::bench::AllocationScope scope;
    for (auto _ : state) {
        cycle();
        benchmark::DoNotOptimize(runs);
    }
    ReportAllocations(state, scope);
}
BENCHMARK(BM_PooledPlainObject);

// A pooled scene object with a child: spawned under a parent, activated, despawned.
void BM_PooledSceneObject(benchmark::State& state) {
    rr::platform::Engine::Reset();
    auto zombie = GameObject::CreateTemplate("Zombie");
    auto body = GameObject::CreateTemplate("Body");
    body->transform().SetParent(&zombie->transform(), false);
    auto road = GameObject::Create("Road");
    float z = 0.0f;
    auto cycle = [&] {
        auto copy = ObjectPoolExtension::Spawn(zombie, Vector3{0.0f, 0.0f, z += 1.0f}, Quaternion::identity(),
                                               &road->transform());
        copy->SetActive(true);
        ObjectPoolExtension::Despawn(copy);
    };
    cycle();
    cycle();
    rr::bench::AllocationScope scope;
    for (auto _ : state)
        cycle();
    ReportAllocations(state, scope);
    rr::platform::Engine::Reset();
}
BENCHMARK(BM_PooledSceneObject);

} // namespace

BENCHMARK_MAIN();
