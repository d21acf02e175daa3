// 500 capsule bodies dropped on a ground box, stepped through the physics components and through a
// bare Bullet world set up the same way. Each run restarts the drop every kEpisode steps (untimed),
// so the timed steps always include falling, landing and piling up.
#include "platform/physics/Physics.h"

#include "bench/support/AllocCounter.h"
#include "bench/support/CapsuleDrop.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <array>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace rr::platform;

constexpr int kBodies = 500;
constexpr int kEpisode = 100;

Vector3 StartPosition(int i, int /*bodies*/) {
    const int x = i % 25, z = (i / 25) % 20;
    return {static_cast<float>(x) * 0.8f - 10.0f, 1.0f + static_cast<float>(i % 7) * 0.35f,
            static_cast<float>(z) * 0.8f - 8.0f};
}

rr::bench::CapsuleDropLayout Layout() {
    return {kBodies, 20.0f, &StartPosition};
}
class RawScene : public rr::bench::RawCapsuleDrop {
public:
    RawScene() : RawCapsuleDrop(Layout()) {}
};
class LayerScene : public rr::bench::LayerCapsuleDrop {
public:
    LayerScene() : LayerCapsuleDrop(Layout()) {}
};

template <class Scene>
void RunSteps(benchmark::State& state) {
    Scene scene;
    // One untimed episode first, so buffers have grown to their working size.
    for (int i = 0; i < kEpisode; ++i)
        scene.Step();
    scene.Restart();
    int step = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        if (step == kEpisode) {
            state.PauseTiming();
            scene.Restart();
            step = 0;
            state.ResumeTiming();
        }
        rr::bench::AllocationScope scope;
        scene.Step();
        allocations += scope.Count();
        ++step;
    }
    state.counters["allocs/step"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_RawBullet500Capsules(benchmark::State& state) {
    RunSteps<RawScene>(state);
}
void BM_Layer500Capsules(benchmark::State& state) {
    RunSteps<LayerScene>(state);
}

// Both scenes in one run: whole episodes alternate, and the counter is the ratio of their step times.
void BM_LayerOverRawRatio(benchmark::State& state) {
    RawScene raw;
    LayerScene layer;
    double rawSeconds = 0.0, layerSeconds = 0.0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        raw.Restart();
        auto t0 = Clock::now();
        for (int i = 0; i < kEpisode; ++i)
            raw.Step();
        auto t1 = Clock::now();
        layer.Restart();
        auto t2 = Clock::now();
        for (int i = 0; i < kEpisode; ++i)
            layer.Step();
        auto t3 = Clock::now();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        layerSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    state.counters["ratio"] = rawSeconds > 0.0 ? layerSeconds / rawSeconds : 0.0;
    state.counters["raw_ms/step"] =
        rawSeconds * 1000.0 / (static_cast<double>(state.iterations()) * kEpisode);
    state.counters["layer_ms/step"] =
        layerSeconds * 1000.0 / (static_cast<double>(state.iterations()) * kEpisode);
}

// Ten queries into the settled pile, as turrets and zombies ask them every step: 0 nearest ray
// across the pile, 1 all hits of a ray down into it, 2 overlap spheres, 3 the sync alone.
void BM_QueriesIntoPile(benchmark::State& state) {
    LayerScene scene;
    for (int i = 0; i < 150; ++i)
        scene.Step();
    std::array<RaycastHit, 8> hits;
    std::array<Ref<Collider>, 200> found;
    std::uint64_t allocations = 0;
    int total = 0;
    for (auto _ : state) {
        rr::bench::AllocationScope scope;
        for (int i = 0; i < 10; ++i) {
            const float x = static_cast<float>(i) * 2.0f - 10.0f;
            switch (state.range(0)) {
            case 0:
                total += Physics::Raycast({x, 0.5f, -12.0f}, {0, 0, 1}, 30.0f) ? 1 : 0;
                break;
            case 1:
                total += Physics::RaycastNonAlloc({x, 5.0f, 0.0f}, {0, -1, 0}, hits, 10.0f);
                break;
            case 2:
                total += Physics::OverlapSphereNonAlloc({x, 0.5f, 0.0f}, 2.0f, found);
                break;
            default:
                Physics::SyncTransforms();
                break;
            }
        }
        allocations += scope.Count();
    }
    benchmark::DoNotOptimize(total);
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_QueriesIntoPile)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBullet500Capsules)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Layer500Capsules)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayerOverRawRatio)->Unit(benchmark::kMillisecond)->MinTime(3.0);

BENCHMARK_MAIN();
