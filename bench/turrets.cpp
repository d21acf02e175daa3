// The busy level with turrets: 300 zombies walking at the standing vehicle while 4 turrets on it
// fire homing shots at them, about 50 shots in flight, beside the same level frame with the zombies
// and no turret. Reports heap allocations per frame, the shots in flight and the frame's time as a
// multiple of its baseline ("x_baseline"). The shots do no damage, so the 300 keep walking.
#include "bench/support/BusyLevel.h"
#include "framework/pools/ObjectPool.h"
#include "gameplay/weapons/HomingAmmo.h"
#include "gameplay/weapons/TurretController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace rr;
using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vector3;
namespace busy = rr::bench::busy;

constexpr int kTurrets = 4;
constexpr int kWarmFrames = 600;

double frameBaseline = 0.0;

// Shots that take 0.9 s, so 4 turrets at 15 shots a second each keep about 50 in the air.
std::shared_ptr<gameplay::TurretSettings> BusySettings() {
    auto s = std::make_shared<gameplay::TurretSettings>();
    auto& finder = s->targetFinderSettings;
    finder.targetMasks = {1 << 20};
    finder.maxRadius = 24.0f;
    finder.minRadius = 3.0f;
    finder.targetAllowedAngle = 180.0f;
    auto& rotator = s->rotatorSettings;
    rotator.horizontalRotateSpeed = 12.0f;
    rotator.verticalRotateSpeed = 12.0f;
    rotator.isRotatedAngle = 180.0f;
    rotator.maxRotateAngle = 180.0f;
    auto& fire = s->fireSettings;
    fire.ammoTemplate = platform::Resources::Load<GameObject>("Weapons/Ammo/Homing");
    fire.ammoCount = 1000000;
    fire.fireDelay = 0.06f;
    auto& ammo = fire.homingAmmoSettings;
    ammo.fixedFlyTime = 0.9f;
    ammo.muzzleEffectTemplate = platform::Resources::Load<GameObject>("Weapons/Effects/Muzzle");
    ammo.hitEffects = {{"Zombies", 1 << 20, platform::Resources::Load<GameObject>("Weapons/Effects/ZombieHit")}};
    return s;
}

void AddTurret(Transform& vehicle, const std::shared_ptr<gameplay::TurretSettings>& settings, int index) {
    auto root = GameObject::Create("BenchTurret" + std::to_string(index));
    root->SetActive(false);
    root->transform().SetParent(&vehicle, false);
    root->transform().SetLocalPosition({0.0f, 2.0f, -1.5f + static_cast<float>(index)});
    auto barrel = GameObject::Create("Barrel");
    barrel->transform().SetParent(&root->transform(), false);
    auto turret = root->AddComponent<gameplay::TurretController>();
    turret->settings = settings;
    turret->targetFinder.scanCenter = Ref<Transform>(&root->transform());
    turret->rotator.turretForward = Ref<Transform>(&root->transform());
    turret->rotator.horizontalRotator = Ref<Transform>(&root->transform());
    turret->rotator.verticalRotator = Ref<Transform>(&barrel->transform());
    turret->rotator.lookPoint = Ref<Transform>(&barrel->transform());
    turret->fire.firePoints = {Ref<Transform>(&barrel->transform())};
    root->SetActive(true);
}

// Every flying shot has its one live tween; nothing else in this level tweens.
std::size_t ShotsInFlight() {
    return platform::Tweens::ActiveCount();
}

void BM_LevelFrameWith300Zombies(benchmark::State& state) {
    auto car = busy::BootStandingVehicle("rr-bench-turrets");
    if (!car) {
        state.SkipWithError("the level has no vehicle");
        return;
    }
    const auto hook = busy::StartWalkingZombies(car->transform().position());
    for (int i = 0; i < kWarmFrames; ++i)
        platform::Engine::Frame(1.0 / 60.0);
    frameBaseline = busy::MeasuredFrames(state);
    platform::Engine::RemoveFrameHook(hook);
    busy::TearDown();
}
BENCHMARK(BM_LevelFrameWith300Zombies)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameWith300ZombiesAnd4TurretsFiring(benchmark::State& state) {
    auto car = busy::BootStandingVehicle("rr-bench-turrets");
    if (!car) {
        state.SkipWithError("the level has no vehicle");
        return;
    }
    const auto hook = busy::StartWalkingZombies(car->transform().position());
    const auto settings = BusySettings();
    for (int i = 0; i < kTurrets; ++i)
        AddTurret(car->transform(), settings, i);
    // Until the pools of shots and effects have grown to the flow.
    for (int i = 0; i < kWarmFrames; ++i)
        platform::Engine::Frame(1.0 / 60.0);
    const auto shotsBefore = gameplay::TurretFire::ShotsFired();
    const auto inFlight = static_cast<double>(ShotsInFlight());
    const double perFrame = busy::MeasuredFrames(state);
    state.counters["shots_in_flight"] = inFlight;
    state.counters["shots/frame"] = benchmark::Counter(
        static_cast<double>(gameplay::TurretFire::ShotsFired() - shotsBefore), benchmark::Counter::kAvgIterations);
    state.counters["zombies"] = static_cast<double>(gameplay::AbstractZombie::Zombies().size());
    if (frameBaseline > 0.0) state.counters["x_baseline"] = perFrame / frameBaseline;
    platform::Engine::RemoveFrameHook(hook);
    busy::TearDown();
}
BENCHMARK(BM_LevelFrameWith300ZombiesAnd4TurretsFiring)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
