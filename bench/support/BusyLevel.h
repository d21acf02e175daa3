#pragma once

// The benchmarks' busy level: the first level booted with the vehicle standing, immortal, the
// level's own zombies and hazards gone; zombies can be spawned walking at it from rings ahead and
// put back out once near, so every frame is one of walking.
#include "app/App.h"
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

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <unistd.h>

namespace rr::bench {

class BusyLevel {
public:
    static constexpr int kZombies = 300;
    // Zombies walk in from this far and are put back out once this near.
    static constexpr float kOuter = 21.0f;
    static constexpr float kInner = 4.0f;

    // Boots the game into its first level and leaves the vehicle standing; empty without one.
    platform::Ref<gameplay::PlayerCar> BootStandingVehicle() {
        platform::Log::SetMinimumLevel(platform::LogLevel::Error);
        folder_ = std::filesystem::temp_directory_path() / ("rr-bench-busy-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        platform::DataFolder::SetPath(folder_);
        platform::PreferencesStore::ResetDefault();
        app::StartGame();
        for (int i = 0; i < 10; ++i)
            platform::Engine::Frame(1.0 / 60.0);
        for (const char* root : {content::LevelEncounters::kZombiesRoot, content::LevelEncounters::kHazardsRoot})
            if (auto found = platform::GameObject::Find(root)) platform::DestroyImmediate(found);
        for (const auto& zombie : gameplay::AbstractZombie::Zombies())
            if (zombie) framework::ObjectPool::Despawn(platform::Ref<platform::Object>(&zombie->gameObject()));
        auto car = gameplay::PlayerCar::instance().Value();
        if (car) {
            gameplay::PlayerCar::IsImmortal().SetValue(true);
            car->SetEnabled(false);
        }
        for (int i = 0; i < 10; ++i)
            platform::Engine::Frame(1.0 / 60.0);
        return car;
    }

    static platform::Ref<gameplay::ZombieSpawn> MakeSpawner(const platform::Vector3& at) {
        auto object = platform::GameObject::Create("BenchSpawner");
        object->SetActive(false);
        object->transform().SetPosition(at);
        auto spawn = object->AddComponent<gameplay::ZombieSpawn>();
        spawn->zombieSpawn = {kZombies,
                              platform::Resources::Load<gameplay::ZombieParameters>("Zombies/WalkerParameters")};
        spawn->spawnPerUpdateCount = kZombies;
        return spawn;
    }

    // Spawns the zombies round `centre` and runs until every one has its model and the pools have
    // grown to the flow; they keep walking in from then on.
    void AddWalkingZombies(const platform::Vector3& centre) {
        auto spawn = MakeSpawner(centre);
        // Rings between the inner and outer radius ahead of the vehicle (behind it they would leave).
        for (int i = 0; i < kZombies; ++i) {
            const float angle =
                std::numbers::pi_v<float> * (0.55f + 0.9f * std::fmod(static_cast<float>(i) * 0.618034f, 1.0f));
            const float r = kInner + 1.0f + (kOuter - kInner - 1.0f) * static_cast<float>(i % 30) / 29.0f;
            spawn->spawnPoints.emplace_back(r * std::cos(angle), 0.0f, r * std::sin(angle));
        }
        spawn->gameObject().SetActive(true);
        for (int i = 0; i < 5; ++i)
            platform::Engine::Frame(1.0 / 60.0);
        hook_ = platform::Engine::AddFrameHook(platform::FramePhase::LateUpdate, 0, [centre] {
            for (const auto& entry : gameplay::AbstractZombie::Zombies()) {
                auto* zombie = entry.get();
                if (!zombie) continue;
                platform::Vector3 away = zombie->transform().position() - centre;
                away.y = 0.0f;
                if (away.sqrMagnitude() < kInner * kInner)
                    zombie->transform().SetPosition(centre + away.normalized() * kOuter +
                                                    platform::Vector3(-kInner, 0.0f, 0.0f));
            }
        });
        for (int i = 0; i < 600; ++i)
            platform::Engine::Frame(1.0 / 60.0);
    }

    void TearDown() {
        if (hook_ != 0) platform::Engine::RemoveFrameHook(hook_);
        hook_ = 0;
        platform::Engine::Reset();
        platform::PreferencesStore::ResetDefault();
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
    platform::HookId hook_ = 0;
};

} // namespace rr::bench
