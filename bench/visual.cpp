// Per-frame cost and heap allocations of the visual models in steady state: the camera visibility
// pass over a busy level's renderers, particle ageing and animator updates.
#include "bench/support/AllocCounter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshAnimationPlayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

namespace rp = rr::platform;

namespace {

// Call it straight after the timed loop, before later work adds to the scope's count.
// kAvgIterations divides that count by the iterations, so 600 allocations over 300 iterations show
// as 2.
void ReportAllocations(benchmark::State& state, const rr::bench::AllocationScope& scope) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(scope.Count()), benchmark::Counter::kAvgIterations);
}

// 300 zombie roots along the road, half in view; the camera sweeps so visibility keeps changing.
void BM_VisibilityPass300Renderers(benchmark::State& state) {
    // The library may call a benchmark function several times with different iteration counts, so
    // each call resets the engine before building its scene and again at the end.
    rp::Engine::Reset();
    auto camGo = rp::GameObject::Create("Camera");
    camGo->SetTag(std::string(rp::Camera::kMainCameraTag));
    auto cam = camGo->AddComponent<rp::Camera>();
    for (int i = 0; i < 300; ++i) {
        auto go = rp::GameObject::Create("Zombie");
        // A grid of 30 columns and 10 rows: x runs from -15 to 14 and z from 0 to 72, so index 95
        // stands at x = 5 - 15 = -10, z = 3 * 8 = 24.
        go->transform().SetPosition(
            {static_cast<float>((i % 30) - 15), 0.0f, static_cast<float>(i / 30) * 8.0f});
        go->AddComponent<rp::MeshRenderer>();
    }
    float yaw = 0.0f;
    for (int i = 0; i < 50; ++i)
        rp::RenderSystem::UpdateVisibility(); // warm-up: buffers grow
    rr::bench::AllocationScope scope;
    for (auto _ : state) {
        // The yaw climbs by 3 degrees a pass up to 183, the first value above 180, and then
        // restarts at 0.
        yaw = yaw > 180.0f ? 0.0f : yaw + 3.0f;
        cam->transform().SetRotation(rp::Quaternion::Euler(0.0f, yaw, 0.0f));
        rp::RenderSystem::UpdateVisibility();
    }
    ReportAllocations(state, scope);
    rp::Engine::Reset();
}
BENCHMARK(BM_VisibilityPass300Renderers);

// 20 effects of 150 particles each, ageing and re-emitted as they die.
void BM_ParticleAgeing20Systems(benchmark::State& state) {
    rp::Engine::Reset();
    std::vector<rp::Ref<rp::ParticleSystem>> systems;
    for (int i = 0; i < 20; ++i) {
        auto ps = rp::GameObject::Create("Blood")->AddComponent<rp::ParticleSystem>();
        // 150 particles a second living 1 second hold about 150 alive in each system.
        ps->rateOverTime = 150.0f;
        ps->startLifetime = 1.0f;
        ps->gravityModifier = 1.0f;
        systems.push_back(ps);
    }
    // 120 steps are 2 seconds, two lifetimes, so births and deaths balance before counting starts.
    for (int i = 0; i < 120; ++i)
        for (auto& ps : systems)
            ps->Simulate(1.0f / 60.0f);
    rr::bench::AllocationScope scope;
    for (auto _ : state) {
        for (auto& ps : systems)
            ps->Simulate(1.0f / 60.0f);
    }
    ReportAllocations(state, scope);
    rp::Engine::Reset();
}
BENCHMARK(BM_ParticleAgeing20Systems);

// 50 animators with parameters set every frame and a looping state with root motion.
void BM_AnimatorFrame50(benchmark::State& state) {
    rp::Engine::Reset();
    std::vector<rp::Ref<rp::Animator>> animators;
    for (int i = 0; i < 50; ++i) {
        auto a = rp::GameObject::Create("Huge")->AddComponent<rp::Animator>();
        rp::AnimatorState walk;
        walk.name = "Walk";
        walk.rootVelocity = {0.0f, 0.0f, 1.0f};
        rp::AnimatorState attack;
        attack.name = "Attack";
        attack.loop = false;
        attack.length = 0.5f;
        attack.trigger = "Attack";
        a->states = {walk, attack};
        animators.push_back(a);
    }
    // Hashed at compile time, so the frames set parameters by number and do no string work here.
    constexpr std::uint32_t kAttack = rp::Animator::StringToHash("Attack");
    constexpr std::uint32_t kSpeed = rp::Animator::StringToHash("Speed");
    int frame = 0;
    auto step = [&] {
        ++frame;
        for (auto& a : animators) {
            a->SetFloat(kSpeed, 1.0f);
            // 30 frames are 0.5 s, the attack's length. The counter runs on from the 60 warm-up
            // steps, so the first measured trigger comes at frame 90, the 30th iteration.
            if (frame % 30 == 0) a->SetTrigger(kAttack);
            a->Tick(1.0f / 60.0f);
        }
    };
    for (int i = 0; i < 60; ++i)
        step();
    rr::bench::AllocationScope scope;
    for (auto _ : state)
        step();
    ReportAllocations(state, scope);
    rp::Engine::Reset();
}
BENCHMARK(BM_AnimatorFrame50);

// 300 walkers whose looping clips finish every 0.5 s, reported to a receiver on the root.
class WalkerRoot : public rp::Behaviour {
    RR_COMPONENT(WalkerRoot)

public:
    int finished = 0;
    void OnAnimationFinished(const std::string&) { ++finished; }
};
// Registered during static initialisation, under the same name that finishedEventMethod is given
// below; the two strings must match for the event to reach the method.
const bool kWalkerRegistered =
    rp::AnimationEvents::Register<WalkerRoot>("OnAnimationFinished", &WalkerRoot::OnAnimationFinished);

void BM_MeshPlayers300(benchmark::State& state) {
    rp::Engine::Reset();
    std::vector<rp::Ref<rp::MeshAnimationPlayer>> players;
    for (int i = 0; i < 300; ++i) {
        auto root = rp::GameObject::Create("Zombie");
        root->AddComponent<WalkerRoot>();
        auto model = rp::GameObject::Create("Model");
        model->transform().SetParent(&root->transform());
        auto p = model->AddComponent<rp::MeshAnimationPlayer>();
        // The 23-character name exceeds the usual inline string buffers, so copying it for an
        // event would show in the allocation count.
        p->clips = {{"ZombieWalkLoopAnimation", 0.5f, true}};
        p->finishedEventMethod = "OnAnimationFinished";
        p->Play(0);
        players.push_back(p);
    }
    auto step = [&] {
        for (auto& p : players)
            p->Advance(1.0f / 60.0f);
    };
    // The players start together and advance alike, so their clips finish in the same step, about
    // every 30th; 120 steps cover about four such bursts.
    for (int i = 0; i < 120; ++i)
        step();
    rr::bench::AllocationScope scope;
    for (auto _ : state)
        step();
    ReportAllocations(state, scope);
    benchmark::DoNotOptimize(kWalkerRegistered);
    rp::Engine::Reset();
}
BENCHMARK(BM_MeshPlayers300);

} // namespace

BENCHMARK_MAIN();
