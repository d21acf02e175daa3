/*
 * Fills an area with zombies in two stages: it picks scattered positions that keep a minimum
 * distance from each other, then takes zombies from pools, a batch per update. Enabling the
 * component starts a routine that waits for the player's car, prepares the points, waits until the
 * car's target is close enough and then calls SpawnZombie point by point. Disabling or destroying
 * the component disposes of that routine. The pools are created on waking, and a set shared by the
 * spawners keeps a kind from being preloaded twice.
 */
#include "gameplay/zombies/ZombieSpawn.h"

#include "framework/pools/ObjectPool.h"
#include "framework/routines/GameRoutineExtension.h"
#include "gameplay/vehicle/PlayerCar.h"
#include "gameplay/zombies/AbstractZombie.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"
#include "platform/render/SystemInfo.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <set>

namespace rr::gameplay {
namespace {

using framework::ObjectPool;
using platform::Ref;
using platform::Vector3;

// The kinds whose pools were preloaded; held weakly, so a kind freed by a reset never matches a
// new one at the same address.
using PreloadSet = std::set<std::weak_ptr<const platform::Asset>, std::owner_less<>>;

// The set is created on first use, and the static initialiser beside it adds the reset hook just
// once. After an engine reset the set is empty, so the next Preload of a kind creates its pools
// again.
PreloadSet& ThePreloads() {
    static PreloadSet preloads;
    static const bool hooked = [] {
        platform::Engine::AddResetHook([] { ThePreloads().clear(); });
        return true;
    }();
    (void)hooked;
    return preloads;
}

void PoolOf(const Ref<platform::GameObject>& asset, std::int32_t preload) {
    if (asset) ObjectPool::CreatePool(Ref<platform::Object>(asset), preload);
}

// Runs in three phases: wait for the car, wait for it to come near, then place the batches. The
// spawner may vanish during any yield, so it is looked up again through the Ref after each one
// instead of keeping a pointer across frames.
framework::Routine SpawnRoutine(Ref<ZombieSpawn> self) {
    // The vehicle of a level may wake after its spawners.
    for (;;) {
        auto* spawner = self.get();
        if (!spawner || !spawner->isActiveAndEnabled()) co_return;
        if (PlayerCar::instance().Value()) break;
        co_yield nullptr;
    }
    std::int32_t counter = 0;
    const Ref<platform::Transform> target = PlayerCar::instance().Value()->targetForEnemies;
    std::int32_t spawnCount = 0;
    float showDistance = 0.0f;
    {
        // The routine has not been suspended since the spawner was last checked, so it is used
        // here without a new check.
        auto& spawner = *self.get();
        const auto& points = spawner.GenerateSpawnPoints(false);
        spawnCount = static_cast<std::int32_t>(points.size());
        if (!platform::SystemInfo::supportsInstancing())
            spawnCount = std::min(spawner.noInestanceSupportLimit, spawnCount);
        if (!spawner.zombieSpawn.zombie) {
            platform::Log::Error(fmt::format("ZombieSpawn {}: no kind of zombie", spawner.name()));
            co_return;
        }
        showDistance = spawner.zombieSpawn.zombie->EnableAtSqrDistance;
    }
    for (;;) {
        auto* spawner = self.get();
        if (!spawner || !spawner->isActiveAndEnabled()) co_return;
        auto* aim = target.get();
        if (!aim) co_return;
        // Both sides are squared distances, despite the local's name: a limit of 400 means 20
        // units. The distance is taken from the spawner's own position, not from the single
        // points.
        if ((spawner->transform().position() - aim->position()).sqrMagnitude() < showDistance) break;
        co_yield nullptr;
    }
    for (;;) {
        auto* spawner = self.get();
        if (!spawner || counter >= spawnCount) co_return;
        const auto& points = spawner->spawnPoints;
        const auto end = std::min(counter + spawner->spawnPerUpdateCount, static_cast<std::int32_t>(points.size()));
        // With 45 points and 20 per update the batches end at 20, 40 and 45. If the instancing
        // limit cuts spawnCount to 10, the first batch stops after index 9; counter still becomes
        // 20, which ends the routine on its next turn.
        for (std::int32_t i = counter; i < end && i < spawnCount; ++i) {
            // SpawnZombie runs code of other objects, so the spawner is checked again before each
            // zombie.
            if (!self) co_return;
            self->SpawnZombie(points[static_cast<std::size_t>(i)]);
        }
        counter = end;
        co_yield nullptr;
    }
}

} // namespace

void ZombieSpawn::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("Volume", Volume);
    f("width", width);
    f("height", height);
    f("spawnPerUpdateCount", spawnPerUpdateCount);
    f("noInestanceSupportLimit", noInestanceSupportLimit);
    f("zombieSpawn", zombieSpawn);
    f("defaultRotation", defaultRotation);
    f("spawnPoints", spawnPoints);
    f("IterationQuality", IterationQuality);
    f("attempts", attempts);
    f("radius", radius);
    f("recalculatePoints", recalculatePoints);
}

std::int32_t ZombieSpawn::AttemptsOf(CalculatePower power) {
    switch (power) {
    case CalculatePower::Low: return 10;
    case CalculatePower::Medium: return 100;
    case CalculatePower::High: return 500;
    case CalculatePower::Ultra: return 1000;
    }
    return 10;
}

// Takes a plain reference, so it has no owner to look up in the set and compares addresses
// instead. An expired entry locks to null and therefore matches no kind.
bool ZombieSpawn::IsPreloaded(const ZombieParameters& kind) {
    const auto& preloads = ThePreloads();
    return std::any_of(preloads.begin(), preloads.end(), [&](const auto& entry) {
        const auto held = entry.lock();
        return held.get() == &kind;
    });
}

void ZombieSpawn::Awake() {
    // Replaces whatever rotation the field held before with a quarter turn about the y axis.
    defaultRotation = platform::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    Preload();
}

void ZombieSpawn::Preload() {
    const auto& kind = zombieSpawn.zombie;
    if (!kind) return;
    auto& preloads = ThePreloads();
    // The key compares by ownership, so spawners that share one kind find the same entry, and just
    // the first of them creates the pools.
    const std::weak_ptr<const platform::Asset> key = kind;
    if (preloads.count(key) > 0) return;
    PoolOf(kind->zombie_Game, kind->preloadCount);
    PoolOf(kind->zombie_Anim, kind->preloadAnimationCount);
    PoolOf(kind->zombie_Ragdoll, kind->preloadRagdollCount);
    PoolOf(kind->bloodEffect, kind->preloadFxCount);
    preloads.insert(key);
}

// Existing points are returned as they are: a change to the radius, size or count has no effect
// until the list is empty or generation is forced. The returned reference is to the member itself,
// so a later forced call changes what it shows.
const std::vector<Vector3>& ZombieSpawn::GenerateSpawnPoints(bool forceGenerate) {
    if (forceGenerate) spawnPoints.clear();
    if (spawnPoints.empty()) {
        attempts = AttemptsOf(IterationQuality);
        const std::int32_t wanted = zombieSpawn.countZombie;
        // Each call adds one point at most. With 30 wanted and 24 placed, the error reports 6, and
        // the 24 are used.
        for (std::int32_t i = 0; i < wanted; ++i)
            FindPointLocation(attempts, radius * radius);
        const auto found = static_cast<std::int32_t>(spawnPoints.size());
        if (found < wanted) platform::Log::Error(fmt::format("{}{}", kDoesNotFitError, wanted - found));
        // SpawnRoutine takes points from the front, so this order also decides which zombies
        // remain when the count is limited.
        std::sort(spawnPoints.begin(), spawnPoints.end(), [](const Vector3& a, const Vector3& b) { return a.x > b.x; });
    }
    return spawnPoints;
}

// Draws random candidates until one is far enough from all the stored points. When the attempts
// run out it adds nothing, and the caller notices this from the size of the list.
void ZombieSpawn::FindPointLocation(std::int32_t attemptsCount, float sqrRadiusDistance) {
    auto& random = platform::Random::Default();
    for (std::int32_t attempt = 0; attempt < attemptsCount; ++attempt) {
        Vector3 candidate;
        if (Volume == VolumeMode::Circle) {
            const float angle = random.Value() * 2.0f * std::numbers::pi_v<float>;
            // The square root spreads points evenly over the area: a draw of 0.25 gives r = 0.5,
            // so a quarter of the points fall in the inner half, which holds a quarter of the
            // area. Here width and height act as half-axes, while the box below treats them as
            // full sides.
            const float r = std::sqrt(random.Value());
            candidate = Vector3(r * width * std::cos(angle), 0.0f, r * height * std::sin(angle));
        } else {
            const float x = random.Range(-width / 2.0f, width / 2.0f);
            const float z = random.Range(-height / 2.0f, height / 2.0f);
            candidate = Vector3(x, 0.0f, z);
        }
        if (spawnPoints.empty()) {
            spawnPoints.push_back(candidate);
            return;
        }
        // With a radius of 2 the limit is 4: a candidate offset by (1, 0, 1) from a stored point
        // has a squared distance of 2 and is rejected.
        const bool rejected = std::any_of(spawnPoints.begin(), spawnPoints.end(), [&](const Vector3& p) {
            return (p - candidate).sqrMagnitude() < sqrRadiusDistance;
        });
        if (!rejected) {
            spawnPoints.push_back(candidate);
            return;
        }
    }
}

void ZombieSpawn::SpawnZombie(const Vector3& point) {
    const auto& kind = zombieSpawn.zombie;
    if (!kind || !kind->zombie_Game) {
        platform::Log::Error(fmt::format("ZombieSpawn {}: the kind has no zombie template", name()));
        return;
    }
    // The point is added without applying the spawner's rotation or scale, so turning the spawner
    // does not turn its area.
    auto instance = ObjectPool::Spawn(kind->zombie_Game, transform().position() + point, defaultRotation, false);
    auto* root = instance.get();
    if (!root) return;
    auto zombie = root->GetComponent<AbstractZombie>();
    if (!zombie) {
        platform::Log::Error(fmt::format("ZombieSpawn {}: the template \"{}\" has no zombie", name(),
                                         kind->zombie_Game->name()));
        ObjectPool::Despawn(Ref<platform::Object>(instance));
        return;
    }
    // The kind is handed over before activation, so code that runs on activation can already use
    // it. Activation may also run code that removes the zombie, hence the second test before
    // Initialize.
    zombie->SetZp(kind);
    root->SetActive(true);
    if (zombie) zombie->Initialize();
}

void ZombieSpawn::OnEnable() {
    // Ends any earlier routine first, so two never place zombies at once. The new one starts from
    // the first point again.
    StopRoutine();
    routine_ = framework::GameRoutineExtension::ExecuteRoutine(SpawnRoutine(Ref<ZombieSpawn>(this)),
                                                               framework::RoutineType::Update, true);
}

void ZombieSpawn::OnDisable() {
    StopRoutine();
}

void ZombieSpawn::OnDestroy() {
    StopRoutine();
}

void ZombieSpawn::StopRoutine() {
    if (routine_) routine_->Dispose();
    // Clearing the handle makes a repeated call harmless, as when OnDestroy follows OnDisable.
    routine_.reset();
}

} // namespace rr::gameplay
