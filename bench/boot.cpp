// The booted game: from start-up to the first frame of the first level on a new player's data
// folder, and then steady frames of the main scene with the level loaded on top of it (the main
// machine watching the next level's name, the bridge, the quests). Steady frames report heap
// allocations per frame (expected 0).
#include "app/App.h"
#include "bench/support/FrameBench.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PreferencesStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace rr::platform;

// A fresh engine over a new player's data folder of this process. The reset comes first: ending the
// previous game saves its profile.
std::filesystem::path FreshStart() {
    Engine::Reset();
    Log::SetMinimumLevel(LogLevel::Warning);
    static const auto folder =
        std::filesystem::temp_directory_path() / ("rr-bench-boot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    DataFolder::SetPath(folder);
    PreferencesStore::ResetDefault();
    return folder;
}

// Starts the game and steps frames until the first level is loaded; false when it never is.
bool StartToFirstLevel() {
    Application::SetEditor(false);
    rr::app::StartGame();
    for (int frame = 0; frame < 60; ++frame) {
        Engine::Frame(1.0 / 60.0);
        if (SceneManager::GetSceneByName("Level_001").isLoaded()) return true;
    }
    return false;
}

void BM_StartUpToTheFirstLevel(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        FreshStart();
        state.ResumeTiming();
        if (!StartToFirstLevel()) {
            state.SkipWithError("the first level never loaded");
            break;
        }
    }
    std::filesystem::remove_all(FreshStart());
}
BENCHMARK(BM_StartUpToTheFirstLevel)->Unit(benchmark::kMillisecond);

void BM_FrameOfTheBootedGame(benchmark::State& state) {
    const auto folder = FreshStart();
    if (!StartToFirstLevel()) {
        state.SkipWithError("the first level never loaded");
        return;
    }
    // Past the first frames' saves and start-up work.
    for (int i = 0; i < 120; ++i)
        Engine::Frame(1.0 / 60.0);
    rr::bench::RunFramesCountingAllocations(state);
    std::filesystem::remove_all(folder);
    PreferencesStore::ResetDefault();
}
BENCHMARK(BM_FrameOfTheBootedGame);

} // namespace

BENCHMARK_MAIN();
