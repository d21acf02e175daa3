// The busy level: 300 zombies walking at the player's vehicle in the first level, beside the same
// level frame without them; and spawning one zombie from its pool and returning it, beside the
// same for a template with a single component. Each reports heap allocations per iteration and
// its time as a multiple of its baseline ("x_baseline").
#include "bench/support/BusyLevel.h"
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
namespace busy = rr::bench::busy;

double frameBaseline = 0.0;
double spawnBaseline = 0.0;

Ref<gameplay::PlayerCar> BootStandingVehicle() {
    return busy::BootStandingVehicle("rr-bench-zombies");
}

void BM_LevelFrameWithTheVehicleStanding(benchmark::State& state) {
    if (!BootStandingVehicle()) {
        state.SkipWithError("the level has no vehicle");
        return;
    }
    frameBaseline = busy::MeasuredFrames(state);
    busy::TearDown();
}
BENCHMARK(BM_LevelFrameWithTheVehicleStanding)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameWith300ZombiesWalkingAtTheVehicle(benchmark::State& state) {
    auto car = BootStandingVehicle();
    if (!car) {
        state.SkipWithError("the level has no vehicle");
        return;
    }
    const auto hook = busy::StartWalkingZombies(car->transform().position());
    // Until every zombie has its model and the pools have grown to the flow.
    for (int i = 0; i < 600; ++i)
        platform::Engine::Frame(1.0 / 60.0);
    const auto walking = static_cast<double>(gameplay::AbstractZombie::Zombies().size());
    const double perFrame = busy::MeasuredFrames(state);
    state.counters["zombies"] = walking;
    if (frameBaseline > 0.0) state.counters["x_baseline"] = perFrame / frameBaseline;
    platform::Engine::RemoveFrameHook(hook);
    busy::TearDown();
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
    busy::TearDown();
}
BENCHMARK(BM_SpawnAndReturnAPlainPooledObject);

void BM_SpawnAndReturnOneZombie(benchmark::State& state) {
    auto car = BootStandingVehicle();
    if (!car) {
        state.SkipWithError("the level has no vehicle");
        return;
    }
    auto spawn = busy::MakeSpawner(car->transform().position() + Vector3(-15.0f, 0.0f, 0.0f));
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
    busy::TearDown();
}
BENCHMARK(BM_SpawnAndReturnOneZombie);

} // namespace

BENCHMARK_MAIN();
