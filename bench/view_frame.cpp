// Drawing the busy level in the window: 300 zombies walking at the standing vehicle on the first
// level's road, with its HUD, drawn into a hidden 1280x720 window (under Xvfb where there is no
// display), beside the engine's simulated frame of the same level as the baseline. Reports the
// drawing's time and the main thread's CPU per frame, the ratio to the simulated frame, and the
// heap allocations the drawing makes per frame.
#include "app/window/LevelDressing.h"
#include "bench/support/AllocCounter.h"
#include "bench/support/BusyLevel.h"
#include "platform/input/Screen.h"
#include "platform/view/Gl.h"
#include "platform/view/SceneView.h"
#include "platform/view/VirtualDisplay.h"
#include "platform/view/Window.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <string>

namespace {

using namespace rr;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_DrawBusyLevelAt1280x720(benchmark::State& state) {
    std::string why;
    if (!platform::view::VirtualDisplay::Ensure(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    platform::view::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    auto window = platform::view::Window::Open(options, why);
    platform::view::SceneView view;
    if (!window || !view.Init(why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    app::LevelDressing::Install(view.world());

    platform::Screen::SetResolution(kWidth, kHeight);
    auto car = bench::busy::BootStandingVehicle("rr-bench-view");
    if (!car) {
        state.SkipWithError("the level has no vehicle");
        return;
    }
    const auto walking = bench::busy::StartWalkingZombies(car->transform().position());
    const auto draw = [&] {
        view.Draw(window->width(), window->height());
        glFinish();
        window->Present();
    };
    // Until the label textures and the buffers have grown to the scene.
    for (int i = 0; i < 60; ++i) {
        platform::Engine::Frame(1.0 / 60.0);
        draw();
    }

    double drawSeconds = 0.0, drawCpu = 0.0, frameSeconds = 0.0;
    std::uint64_t drawAllocations = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        platform::Engine::Frame(1.0 / 60.0);
        const auto t1 = Clock::now();
        const double cpu0 = ThreadCpuSeconds();
        const std::uint64_t a0 = bench::AllocationCount();
        draw();
        drawAllocations += bench::AllocationCount() - a0;
        drawCpu += ThreadCpuSeconds() - cpu0;
        const auto t2 = Clock::now();
        frameSeconds += std::chrono::duration<double>(t1 - t0).count();
        drawSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["draw_ms"] = drawSeconds * 1e3 / n;
    state.counters["draw_cpu_ms"] = drawCpu * 1e3 / n;
    state.counters["base_frame_ms"] = frameSeconds * 1e3 / n;
    state.counters["ratio"] = frameSeconds > 0.0 ? drawSeconds / frameSeconds : 0.0;
    state.counters["draw_allocs/iter"] = static_cast<double>(drawAllocations) / n;
    state.counters["triangles"] = static_cast<double>(view.world().batch().triangles().size() / 3);
    platform::Engine::RemoveFrameHook(walking);
    bench::busy::TearDown();
}
BENCHMARK(BM_DrawBusyLevelAt1280x720)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
