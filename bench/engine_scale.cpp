// How the engine's costs grow, each beside a plain baseline timed in alternating rounds of the same
// benchmark ("ratio" = engine time / baseline time):
// - a frame of N objects with one Update component each, against a loop of virtual calls over N
//   heap objects of the component's size;
// - instantiating B copies of a template of K components and destroying them within a frame,
//   against new and delete of as many objects (one per component and one per copy) of the
//   component's size;
// - making R root objects and destroying them one by one, or unloading their scene, against new
//   and delete of R objects.
#include "bench/support/Ratio.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace rr::platform;

class Spinner : public Behaviour {
    RR_COMPONENT(Spinner)

public:
    float angle = 0.0f;
    void DeclareFields(FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("angle", angle);
    }

protected:
    void Update() override {
        angle += 1.0f;
        if (angle > 360.0f) angle -= 360.0f;
    }
};

// The baseline: the same body behind a virtual call, in an object as large as the component.
class PlainBase {
public:
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
class PlainSpinner final : public PlainBase {
public:
    void Update() override {
        angle += 1.0f;
        if (angle > 360.0f) angle -= 360.0f;
    }
    float angle = 0.0f;

private:
    [[maybe_unused]] char pad_[sizeof(Spinner) - sizeof(void*) - sizeof(float)]{};
};
static_assert(sizeof(PlainSpinner) >= sizeof(Spinner) - 8);

// The baseline of creation and teardown: new and delete of as many plain objects.
void NewAndDelete(std::vector<std::unique_ptr<PlainBase>>& plain) {
    for (auto& p : plain)
        p = std::make_unique<PlainSpinner>();
    benchmark::ClobberMemory();
    for (auto& p : plain)
        p.reset();
}

void Quiet() {
    Log::SetMinimumLevel(LogLevel::Error);
    Engine::Reset();
}

void BM_FramePerUpdateComponent(benchmark::State& state) {
    Quiet();
    const auto n = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = 0; i < n; ++i)
        GameObject::Create("Obj")->AddComponent<Spinner>();
    std::vector<std::unique_ptr<PlainBase>> plain;
    plain.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        plain.push_back(std::make_unique<PlainSpinner>());
    for (int i = 0; i < 5; ++i)
        Engine::Frame(1.0 / 60.0); // starts, list compaction, capacities
    rr::bench::RunAgainstBaseline(
        state, static_cast<double>(n), "component", [] { Engine::Frame(1.0 / 60.0); },
        [&plain] {
            for (auto& p : plain)
                p->Update();
            benchmark::ClobberMemory();
        });
    Engine::Reset();
}
BENCHMARK(BM_FramePerUpdateComponent)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Copies per round, so each round handles about a thousand components.
int CopiesFor(int components) {
    return std::max(1, 1000 / components);
}

void BM_InstantiateAndDestroyPerComponent(benchmark::State& state) {
    Quiet();
    const int k = static_cast<int>(state.range(0));
    const int copies = CopiesFor(k);
    Ref<GameObject> original = GameObject::CreateTemplate("Template");
    for (int i = 0; i < k; ++i)
        original->AddComponent<Spinner>()->angle = static_cast<float>(i);
    std::vector<Ref<GameObject>> made(static_cast<std::size_t>(copies));
    std::vector<std::unique_ptr<PlainBase>> plain(static_cast<std::size_t>(copies * (k + 1)));
    // Each round instantiates the copies, destroys them and ends the frame (the memory released).
    auto engine = [&] {
        for (auto& m : made)
            m = Instantiate(original);
        for (auto& m : made)
            DestroyImmediate(m);
        Engine::Frame(1.0 / 60.0);
    };
    auto baseline = [&] { NewAndDelete(plain); };
    for (int i = 0; i < 3; ++i)
        engine();
    rr::bench::RunAgainstBaseline(state, static_cast<double>(copies * k), "component", engine, baseline);
    Engine::Reset();
}
BENCHMARK(BM_InstantiateAndDestroyPerComponent)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// R roots made in a scene of their own, then destroyed one by one (range 1 = 0) or by unloading
// the scene at the end of a frame (range 1 = 1).
void BM_RootsMadeAndTornDown(benchmark::State& state) {
    Quiet();
    const auto r = static_cast<std::size_t>(state.range(0));
    const bool unload = state.range(1) == 1;
    std::vector<Ref<GameObject>> made(r);
    std::vector<std::unique_ptr<PlainBase>> plain(r);
    const Scene main = SceneManager::GetActiveScene();
    const Scene kept = SceneManager::CreateScene("Roots");
    auto engine = [&] {
        const Scene scene = unload ? SceneManager::CreateScene("Roots") : kept;
        SceneManager::SetActiveScene(scene);
        for (auto& m : made)
            m = GameObject::Create("Root");
        SceneManager::SetActiveScene(main);
        if (unload) {
            SceneManager::UnloadSceneAsync(scene);
        } else {
            for (auto& m : made)
                DestroyImmediate(m);
        }
        Engine::Frame(1.0 / 60.0);
    };
    auto baseline = [&] { NewAndDelete(plain); };
    engine();
    rr::bench::RunAgainstBaseline(state, static_cast<double>(r), "root", engine, baseline);
    Engine::Reset();
}
BENCHMARK(BM_RootsMadeAndTornDown)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->ArgNames({"roots", "unload"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
