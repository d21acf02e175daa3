// One simulated frame of the first level with the vehicle driving: the level controller, the
// vehicle's physics step with regeneration and steering, the progress reports, the road's border and
// wall volumes and the physics world. Before the vehicle reaches the finish a late hook puts it back
// at the start, so every frame is one of driving.
#include "app/App.h"
#include "bench/support/FrameBench.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PreferencesStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace rr;

constexpr float kRestartBeforeFinish = 40.0f;

void BM_LevelFrameWithTheVehicleDriving(benchmark::State& state) {
    platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
    const auto folder =
        std::filesystem::temp_directory_path() / ("rr-bench-level-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    platform::DataFolder::SetPath(folder);
    platform::PreferencesStore::ResetDefault();
    app::StartGame();
    // The main scene loads the level; the vehicle gets up to speed.
    for (int i = 0; i < 180; ++i)
        platform::Engine::Frame(1.0 / 60.0);
    const auto car = gameplay::PlayerCar::instance().Value();
    if (!car) {
        state.SkipWithError("the level has no vehicle");
        return;
    }
    const platform::Vector3 start = car->transform().position();
    const auto hook = platform::Engine::AddFrameHook(platform::FramePhase::LateUpdate, 0, [car, start] {
        if (car && car->transform().position().x < kRestartBeforeFinish) car->transform().SetPosition(start);
    });
    rr::bench::RunFramesCountingAllocations(state);
    platform::Engine::RemoveFrameHook(hook);
    platform::PreferencesStore::ResetDefault();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LevelFrameWithTheVehicleDriving)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
