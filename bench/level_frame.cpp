// One simulated frame of the first level with the game booted and the vehicle driving: the level
// controller, the vehicle's physics step, steering, regeneration, the progress reports and the
// physics of the road. The vehicle is put back at the start (untimed) before it reaches the finish.
#include "app/App.h"
#include "bench/support/AllocCounter.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "platform/core/Engine.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PreferencesStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace rr;

constexpr double kFrame = 1.0 / 60.0;
constexpr float kRestartBeforeFinish = 40.0f;

void BM_LevelFrameWithTheVehicleDriving(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("rr_bench_level_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    platform::DataFolder::SetPath(folder);
    platform::PreferencesStore::ResetDefault();
    app::StartGame();
    // The main scene loads the level; the vehicle gets up to speed.
    for (int i = 0; i < 180; ++i)
        platform::Engine::Frame(kFrame);
    auto car = gameplay::PlayerCar::instance().Value();
    if (!car) {
        state.SkipWithError("the level has no vehicle");
        return;
    }
    const platform::Vector3 start = car->transform().position();

    std::uint64_t allocations = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        if (car->transform().position().x < kRestartBeforeFinish) {
            state.PauseTiming();
            car->transform().SetPosition(start);
            platform::Engine::Frame(kFrame);
            state.ResumeTiming();
        }
        rr::bench::AllocationScope scope;
        platform::Engine::Frame(kFrame);
        allocations += scope.Count();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1));
    state.counters["speed"] = benchmark::Counter(car->currentSpeed);
    platform::Engine::Reset();
    platform::PreferencesStore::ResetDefault();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LevelFrameWithTheVehicleDriving)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
