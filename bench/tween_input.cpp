// Per-frame cost and heap allocations of the tween manager and of input sampling in steady state.
#include "bench/support/AllocCounter.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/SwipeGesture.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace rp = rr::platform;

namespace {

void ReportAllocations(benchmark::State& state, const rr::bench::AllocationScope& scope) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(scope.Count()), benchmark::Counter::kAvgIterations);
}

// 100 endless position tweens (a busy menu's worth) advanced once per iteration.
void BM_Update100Tweens(benchmark::State& state) {
    std::vector<rp::Ref<rp::GameObject>> objects;
    for (int i = 0; i < 100; ++i) {
        objects.push_back(rp::GameObject::Create("t"));
        rp::DOMove(rp::Ref<rp::Transform>(&objects.back()->transform()), {1.0f, 2.0f, 3.0f}, 0.5f)
            ->SetEase(rp::Ease::InOutQuad)
            ->SetLoops(-1, rp::LoopType::Yoyo);
    }
    rp::Tweens::Update(rp::UpdateType::Normal, 0.016f, 0.016f); // warm-up
    rr::bench::AllocationScope scope;
    for (auto _ : state)
        rp::Tweens::Update(rp::UpdateType::Normal, 0.016f, 0.016f);
    ReportAllocations(state, scope);
    rp::Tweens::KillAll();
}
BENCHMARK(BM_Update100Tweens);

// A finger held on the screen with a swipe subscriber, sampled once per iteration.
void BM_SampleHeldFinger(benchmark::State& state) {
    auto script = std::make_shared<rp::ScriptedInput>();
    rp::Input::SetSource(script);
    int records = 0;
    auto subscription = rp::SwipeGesture::Subscribe([&records](const rp::SwipeFinger&) { ++records; });
    script->Hold(0, {100.0f, 200.0f});
    rp::Input::Sample();
    rp::Input::Sample(); // warm-up
    rr::bench::AllocationScope scope;
    for (auto _ : state) {
        rp::Input::Sample();
        benchmark::DoNotOptimize(rp::Input::GetPointer());
    }
    ReportAllocations(state, scope);
    subscription->Dispose();
    rp::Input::SetSource(nullptr);
}
BENCHMARK(BM_SampleHeldFinger);

} // namespace

BENCHMARK_MAIN();
