// Cost of one engine frame with 1,000 views whose models change every frame (each redraws at most
// once a frame, through the routine scheduler), and heap allocations per steady-state frame.
#include "bench/support/AllocCounter.h"
#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/views/UiValueExtensions.h"
#include "framework/views/UiView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

namespace fw = rr::framework;
using namespace rr::platform;

// Times an engine frame in which a new score is written to each of 1,000 models. The write reaches
// the matching view through its subscription, which calls UpdateView, and the label changes when
// OnUpdateView runs. Views are built and warmed up before the measured loop, and Engine::Reset
// runs before and after.
struct ScoreModel {
    rx::ReactiveProperty<int> score{0};
};

class BenchScoreView final : public fw::UiView<std::shared_ptr<ScoreModel>> {
    RR_COMPONENT(BenchScoreView)

public:
    Ref<Text> label;

protected:
    void OnInitialize(const std::shared_ptr<ScoreModel>& model) override {
        // The lambda holds a bare this, so the subscription is tied to the view's LifeTime() and
        // must not outlast it.
        fw::RxLifetimeExtension::AddTo(model->score.Subscribe([this](int) { UpdateView(); }), LifeTime());
    }
    fw::Routine OnUpdateView() override {
        // The remainder limits the label to 100 numbers: a score of 250 shows 50. The 300 warm-up
        // frames therefore go through each number three times before allocations are counted.
        fw::UiValueExtensions::SetValue(label, ModelValue()->score.Value() % 100);
        co_return;
    }
};

void BM_FrameWith1000RedrawingViews(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Error);
    Engine::Reset();
    std::vector<std::shared_ptr<ScoreModel>> models;
    for (int i = 0; i < 1000; ++i) {
        auto go = GameObject::Create("View");
        auto view = go->AddComponent<BenchScoreView>();
        // Set before Initialize, so the label is in place for any redraw that follows.
        view->label = go->AddComponent<Text>();
        models.push_back(std::make_shared<ScoreModel>());
        view->Initialize(models.back());
    }
    int tick = 0;
    auto frame = [&] {
        ++tick;
        for (auto& model : models)
            model->score.SetValue(tick);
        Engine::Frame(1.0 / 60.0);
    };
    for (int i = 0; i < 300; ++i)
        frame(); // pools, capacities and the cached number texts
    std::uint64_t allocations = 0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        rr::bench::AllocationScope scope;
        frame();
        allocations += scope.Count();
        ++frames;
    }
    // With no frames run, the divisor becomes 1 and the result is 0.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1));
    Engine::Reset();
}
BENCHMARK(BM_FrameWith1000RedrawingViews)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
