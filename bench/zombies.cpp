// The busy level: 300 zombies walking at the player's vehicle in the first level, beside the same
// level frame without them; and spawning one zombie from its pool and returning it, beside the
// same for a template with a single component. Each reports heap allocations per iteration and
// its time as a multiple of its baseline ("x_baseline").
#include "app/App.h"
#include "bench/support/AllocCounter.h"
#include "content/zombies/LevelEncounters.h"
#include "framework/pools/ObjectPool.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "gameplay/zombies/AbstractZombie.h"
#include "gameplay/zombies/ZombieSpawn.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/io/DataFolder.h"
#include "platform/io/PreferencesStore.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <unistd.h>

namespace {

using namespace rr;
using platform::Ref;
using platform::Vector3;
using Clock = std::chrono::steady_clock;

constexpr int kZombies = 300;
// Zombies walk in from this far and are put back out once this near, so every frame is one of
// walking at the vehicle.
constexpr float kOuter = 21.0f;
constexpr float kInner = 4.0f;

double frameBaseline = 0.0;
double spawnBaseline = 0.0;

std::filesystem::path folder;

// Boots the game into its first level and leaves the vehicle standing, immortal, with the level's
// own zombies and hazards gone.
Ref<gameplay::PlayerCar> BootStandingVehicle() {
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    folder = std::filesystem::temp_directory_path() / ("rr-bench-zombies-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    platform::DataFolder::SetPath(folder);
    platform::PreferencesStore::ResetDefault();
    app::StartGame();
    for (int i = 0; i < 10; ++i)
        platform::Engine::Frame(1.0 / 60.0);
    for (const char* root : {content::LevelEncounters::kZombiesRoot, content::LevelEncounters::kHazardsRoot})
        if (auto found = platform::GameObject::Find(root)) platform::DestroyImmediate(found);
    for (const auto& zombie : gameplay::AbstractZombie::Zombies())
        if (zombie) framework::ObjectPool::Despawn(Ref<platform::Object>(&zombie->gameObject()));
    auto car = gameplay::PlayerCar::instance().Value();
    if (car) {
        gameplay::PlayerCar::IsImmortal().SetValue(true);
        car->SetEnabled(false);
    }
    for (int i = 0; i < 10; ++i)
        platform::Engine::Frame(1.0 / 60.0);
    return car;
}

void TearDown() {
    platform::Engine::Reset();
    platform::PreferencesStore::ResetDefault();
    std::filesystem::remove_all(folder);
}

Ref<gameplay::ZombieSpawn> MakeSpawner(const Vector3& at) {
    auto object = platform::GameObject::Create("BenchSpawner");
    object->SetActive(false);
    object->transform().SetPosition(at);
    auto spawn = object->AddComponent<gameplay::ZombieSpawn>();
    spawn->zombieSpawn = {kZombies, platform::Resources::Load<gameplay::ZombieParameters>("Zombies/WalkerParameters")};
    spawn->spawnPerUpdateCount = kZombies;
    return spawn;
}

double MeasuredFrames(benchmark::State& state) {
    bench::AllocationScope allocations;
    const auto start = Clock::now();
    for (auto _ : state)
        platform::Engine::Frame(1.0 / 60.0);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    return seconds / static_cast<double>(state.iterations());
}

void BM_LevelFrameWithTheVehicleStanding(benchmark::State& state) {
    if (!BootStandingVehicle()) {
        state.SkipWithError("the level has no vehicle");
        return;
    }
    frameBaseline = MeasuredFrames(state);
    TearDown();
}
BENCHMARK(BM_LevelFrameWithTheVehicleStanding)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameWith300ZombiesWalkingAtTheVehicle(benchmark::State& state) {
    auto car = BootStandingVehicle();
    if (!car) {
        state.SkipWithError("the level has no vehicle");
        return;
    }
    const Vector3 centre = car->transform().position();
    auto spawn = MakeSpawner(centre);
    // Rings between the inner and outer radius ahead of the vehicle (behind it they would leave).
    for (int i = 0; i < kZombies; ++i) {
        const float angle = std::numbers::pi_v<float> * (0.55f + 0.9f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f));
        const float r = kInner + 1.0f + (kOuter - kInner - 1.0f) * static_cast<float>(i % 30) / 29.0f;
        spawn->spawnPoints.emplace_back(r * std::cos(angle), 0.0f, r * std::sin(angle));
    }
    spawn->gameObject().SetActive(true);
    for (int i = 0; i < 5; ++i)
        platform::Engine::Frame(1.0 / 60.0);
    const auto hook = platform::Engine::AddFrameHook(platform::FramePhase::LateUpdate, 0, [centre] {
        for (const auto& entry : gameplay::AbstractZombie::Zombies()) {
            auto* zombie = entry.get();
            if (!zombie) continue;
            Vector3 away = zombie->transform().position() - centre;
            away.y = 0.0f;
            if (away.sqrMagnitude() < kInner * kInner)
                zombie->transform().SetPosition(centre + away.normalized() * kOuter + Vector3(-kInner, 0.0f, 0.0f));
        }
    });
    // Until every zombie has its model and the pools have grown to the flow.
    for (int i = 0; i < 600; ++i)
        platform::Engine::Frame(1.0 / 60.0);
    const auto walking = static_cast<double>(gameplay::AbstractZombie::Zombies().size());
    const double perFrame = MeasuredFrames(state);
    state.counters["zombies"] = walking;
    if (frameBaseline > 0.0) state.counters["x_baseline"] = perFrame / frameBaseline;
    platform::Engine::RemoveFrameHook(hook);
    TearDown();
}
BENCHMARK(BM_LevelFrameWith300ZombiesWalkingAtTheVehicle)->Unit(benchmark::kMicrosecond);

// Baseline: a pooled template with one component, taken and given back.
void BM_SpawnAndReturnAPlainPooledObject(benchmark::State& state) {
    BootStandingVehicle();
    auto plain = platform::GameObject::CreateTemplate("Plain");
    plain->SetActive(false);
    const Ref<platform::Object> source(plain);
    framework::ObjectPool::CreatePool(source, 1);
    bench::AllocationScope allocations;
    const auto start = Clock::now();
    for (auto _ : state) {
        auto copy = framework::ObjectPool::Spawn(plain);
        copy->SetActive(true);
        framework::ObjectPool::Despawn(Ref<platform::Object>(copy));
    }
    spawnBaseline = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    TearDown();
}
BENCHMARK(BM_SpawnAndReturnAPlainPooledObject);

void BM_SpawnAndReturnOneZombie(benchmark::State& state) {
    auto car = BootStandingVehicle();
    if (!car) {
        state.SkipWithError("the level has no vehicle");
        return;
    }
    auto spawn = MakeSpawner(car->transform().position() + Vector3(-15.0f, 0.0f, 0.0f));
    const Vector3 point = Vector3::zero();
    // Warm the pools and the zombie's first start.
    for (int i = 0; i < 3; ++i) {
        spawn->SpawnZombie(point);
        platform::Engine::Frame(1.0 / 60.0);
        for (const auto& zombie : gameplay::AbstractZombie::Zombies())
            if (zombie) framework::ObjectPool::Despawn(Ref<platform::Object>(&zombie->gameObject()));
    }
    bench::AllocationScope allocations;
    const auto start = Clock::now();
    for (auto _ : state) {
        spawn->SpawnZombie(point);
        const auto& zombie = gameplay::AbstractZombie::Zombies().back();
        framework::ObjectPool::Despawn(Ref<platform::Object>(&zombie->gameObject()));
    }
    const double each = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    if (spawnBaseline > 0.0) state.counters["x_baseline"] = each / spawnBaseline;
    TearDown();
}
BENCHMARK(BM_SpawnAndReturnOneZombie);

} // namespace

BENCHMARK_MAIN();
