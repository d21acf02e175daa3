#pragma once

// The busy level of the benchmarks: the first level booted on a fresh data folder, its vehicle
// standing, immortal, with the level's own zombies and hazards gone, and 300 zombies walking at it
// from rings ahead of it, put back out whenever they come near. The vehicle's own turrets are off.
#include "app/App.h"
#include "bench/support/AllocCounter.h"
#include "content/zombies/LevelEncounters.h"
#include "framework/pools/ObjectPool.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "gameplay/weapons/TurretController.h"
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
#include <vector>

namespace rr::bench::busy {

using platform::Ref;
using platform::Vector3;

constexpr int kZombies = 300;
// Zombies walk in from this far and are put back out once this near, so every frame is one of
// walking at the vehicle.
constexpr float kOuter = 21.0f;
constexpr float kInner = 4.0f;

inline std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

inline Ref<gameplay::PlayerCar> BootStandingVehicle(const char* name) {
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    Folder() = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Folder());
    platform::DataFolder::SetPath(Folder());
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
        // The vehicle's own turret would thin the zombies out; a bench adds the turrets it measures.
        std::vector<Ref<gameplay::TurretController>> turrets;
        car->gameObject().GetComponentsInChildren(turrets, true);
        for (const auto& turret : turrets)
            turret->SetEnabled(false);
    }
    for (int i = 0; i < 10; ++i)
        platform::Engine::Frame(1.0 / 60.0);
    return car;
}

inline void TearDown() {
    platform::Engine::Reset();
    platform::PreferencesStore::ResetDefault();
    std::filesystem::remove_all(Folder());
}

inline Ref<gameplay::ZombieSpawn> MakeSpawner(const Vector3& at) {
    auto object = platform::GameObject::Create("BenchSpawner");
    object->SetActive(false);
    object->transform().SetPosition(at);
    auto spawn = object->AddComponent<gameplay::ZombieSpawn>();
    spawn->zombieSpawn = {kZombies, platform::Resources::Load<gameplay::ZombieParameters>("Zombies/WalkerParameters")};
    spawn->spawnPerUpdateCount = kZombies;
    return spawn;
}

// Spawns the walking zombies around `centre` and keeps them walking; returns the recycling hook.
inline platform::HookId StartWalkingZombies(const Vector3& centre) {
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
    return platform::Engine::AddFrameHook(platform::FramePhase::LateUpdate, 0, [centre] {
        for (const auto& entry : gameplay::AbstractZombie::Zombies()) {
            auto* zombie = entry.get();
            if (!zombie) continue;
            Vector3 away = zombie->transform().position() - centre;
            away.y = 0.0f;
            if (away.sqrMagnitude() < kInner * kInner)
                zombie->transform().SetPosition(centre + away.normalized() * kOuter + Vector3(-kInner, 0.0f, 0.0f));
        }
    });
}

// Frames of 1/60 s, one per iteration, with allocations per frame; the seconds per frame.
inline double MeasuredFrames(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    AllocationScope allocations;
    const auto start = Clock::now();
    for (auto _ : state)
        platform::Engine::Frame(1.0 / 60.0);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
    return seconds / static_cast<double>(state.iterations());
}

} // namespace rr::bench::busy
