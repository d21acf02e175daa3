/*
 * Forwards the static physics interface to the current PhysicsSystem and its world. Spatial
 * queries first sync transforms moved by code, then ask the world, which answers in slots that are
 * turned into collider references here. Settings live in the system and its world, so a reset
 * drops them. The multi-hit queries share one scratch buffer that grows but never shrinks.
 */
#include "platform/physics/Physics.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"

#include <vector>

namespace rr::platform {

namespace {

// Reused between queries so a steady game allocates nothing here.
std::vector<RawHit>& Scratch(std::size_t size) {
    static std::vector<RawHit> hits;
    // An earlier, larger query leaves the buffer longer than `size`. Callers must cut it with
    // first(size), or the world could report more hits than their results can hold.
    if (hits.size() < size) hits.resize(size);
    return hits;
}

std::uint32_t Mask(std::int32_t layerMask) {
    // Keeps the bit pattern: kAllLayers, which is -1, becomes 0xFFFFFFFF with all 32 bits set.
    return static_cast<std::uint32_t>(layerMask);
}

RaycastHit ToHit(const RawHit& raw) {
    // The slot is resolved at once, because removing the collider clears its table entry and the
    // number would then lead nowhere.
    return RaycastHit{raw.point, raw.normal, raw.distance, PhysicsSystem::Get().ColliderAt(raw.slot)};
}

} // namespace

Vector3 Physics::gravity() {
    return PhysicsSystem::Get().world().gravity;
}
void Physics::SetGravity(const Vector3& gravity) {
    PhysicsSystem::Get().world().gravity = gravity;
}

bool Physics::queriesHitTriggers() {
    return PhysicsSystem::Get().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsSystem::Get().queriesHitTriggers = hit;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) {
        Log::Error("IgnoreLayerCollision: layers must be between 0 and 31");
        return;
    }
    // The world stores whether two layers collide, the opposite of `ignore`.
    PhysicsSystem::Get().world().SetLayerCollision(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Layers out of range read as not ignored, without the error the setter logs.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31) return false;
    return !PhysicsSystem::Get().world().LayersCollide(layer1, layer2);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // The pair is set by slot, and a collider out of the world has no valid one.
    if (!a.inWorld() || !b.inWorld()) {
        Log::Warning("IgnoreCollision: both colliders must be enabled and active");
        return;
    }
    PhysicsSystem::Get().world().SetIgnorePair(a.slot_, b.slot_, ignore);
}

bool Physics::GetIgnoreCollision(Collider& a, Collider& b) {
    if (!a.inWorld() || !b.inWorld() || &a == &b) return false;
    return PhysicsSystem::Get().world().IsPairIgnored(a.slot_, b.slot_);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::int32_t layerMask) {
    auto& system = PhysicsSystem::Get();
    system.Sync();
    RawHit raw;
    // `hit` is written only on success, so a miss leaves the caller's value as it was.
    if (!system.world().RaycastClosest(origin, direction, maxDistance, Mask(layerMask),
                                       system.queriesHitTriggers, raw))
        return false;
    hit = ToHit(raw);
    return true;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      std::int32_t layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, std::int32_t layerMask) {
    // With no room for results the query ends before the sync, so moved transforms are not pushed
    // either.
    if (results.empty()) return 0;
    auto& system = PhysicsSystem::Get();
    system.Sync();
    std::vector<RawHit>& raw = Scratch(results.size());
    // The world gets exactly as much room as the caller has, which keeps the writes below inside
    // `results`.
    const int n = system.world().Raycast(origin, direction, maxDistance, Mask(layerMask),
                                         system.queriesHitTriggers, std::span(raw).first(results.size()));
    for (int i = 0; i < n; ++i)
        results[static_cast<std::size_t>(i)] = ToHit(raw[static_cast<std::size_t>(i)]);
    return n;
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                                   std::int32_t layerMask) {
    if (results.empty()) return 0;
    auto& system = PhysicsSystem::Get();
    system.Sync();
    std::vector<RawHit>& raw = Scratch(results.size());
    const int n = system.world().OverlapSphere(position, radius, Mask(layerMask), system.queriesHitTriggers,
                                               std::span(raw).first(results.size()));
    for (int i = 0; i < n; ++i)
        results[static_cast<std::size_t>(i)] = system.ColliderAt(raw[static_cast<std::size_t>(i)].slot);
    return n;
}

Vector3 Physics::ClosestPoint(const Vector3& point, Collider& collider, const Vector3& position,
                              const Quaternion& rotation) {
    // Without a slot the world has no shape to measure against.
    if (!collider.inWorld()) return point;
    auto& system = PhysicsSystem::Get();
    // The pose is given by the caller, but the sync still matters: it carries a changed scale into
    // the collider's shape.
    system.Sync();
    return system.world().ClosestPointPosed(collider.slot_, point, position, rotation);
}

void Physics::SyncTransforms() {
    PhysicsSystem::Get().Sync();
}

void Physics::Simulate(float dt) {
    PhysicsSystem::Get().Simulate(dt);
}

} // namespace rr::platform
