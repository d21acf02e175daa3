// Physics at 100, 1 000 and 10 000 bodies: capsules dropped on a ground box in a grid, stepped
// through the physics components and through a bare Bullet world set up the same way, in
// alternating episodes of the same benchmark ("ratio" = layer time / Bullet time). Each episode
// restarts the drop (untimed), so timed steps include falling, landing and resting. Every episode is
// the same work, so on a loaded machine the fastest episode of each side is the steady figure:
// "ratio" divides the fastest layer episode by the fastest Bullet one ("mean_ratio" the totals).
#include "bench/support/CapsuleDrop.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using namespace rr::platform;

constexpr int kEpisode = 40;
constexpr float kSpacing = 0.8f;

int Side(int bodies) {
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(bodies))));
}
Vector3 StartPosition(int i, int bodies) {
    const int side = Side(bodies);
    const float half = static_cast<float>(side) * kSpacing * 0.5f;
    return {static_cast<float>(i % side) * kSpacing - half, 1.0f + static_cast<float>(i % 7) * 0.35f,
            static_cast<float>(i / side) * kSpacing - half};
}
float GroundHalfExtent(int bodies) {
    return static_cast<float>(Side(bodies)) * kSpacing * 0.5f + 2.0f;
}

void BM_LayerOverBulletByBodies(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const rr::bench::CapsuleDropLayout layout{n, GroundHalfExtent(n), &StartPosition};
    rr::bench::RawCapsuleDrop raw(layout);
    rr::bench::LayerCapsuleDrop layer(layout);
    // One untimed episode each, so buffers and pools have grown to their working size.
    for (int i = 0; i < kEpisode; ++i) {
        raw.Step();
        layer.Step();
    }
    double rawSeconds = 0.0, layerSeconds = 0.0;
    double rawBest = 1e30, layerBest = 1e30;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        raw.Restart();
        const auto t0 = Clock::now();
        for (int i = 0; i < kEpisode; ++i)
            raw.Step();
        const auto t1 = Clock::now();
        layer.Restart();
        const auto t2 = Clock::now();
        for (int i = 0; i < kEpisode; ++i)
            layer.Step();
        const auto t3 = Clock::now();
        const double rawEpisode = std::chrono::duration<double>(t1 - t0).count();
        const double layerEpisode = std::chrono::duration<double>(t3 - t2).count();
        rawSeconds += rawEpisode;
        layerSeconds += layerEpisode;
        rawBest = std::min(rawBest, rawEpisode);
        layerBest = std::min(layerBest, layerEpisode);
    }
    state.counters["ratio"] = rawSeconds > 0.0 ? layerBest / rawBest : 0.0;
    state.counters["mean_ratio"] = rawSeconds > 0.0 ? layerSeconds / rawSeconds : 0.0;
    state.counters["raw_ms/step"] = rawBest * 1000.0 / kEpisode;
    state.counters["layer_ms/step"] = layerBest * 1000.0 / kEpisode;
}
// At least a dozen episodes each, so the fastest is a steady one even at 10 000 bodies.
BENCHMARK(BM_LayerOverBulletByBodies)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->MinTime(3.0)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
