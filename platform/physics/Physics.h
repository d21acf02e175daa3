#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>
#include <span>

namespace rr::platform {

class Collider;

// The physics world's settings and queries. The world steps in the engine's Physics phase of every
// fixed step; every setting here goes back to its default on Engine::Reset.
//
// Queries see transforms moved by code (they are synced first). They report trigger colliders
// unless `queriesHitTriggers` is switched off.
class Physics {
public:
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);

    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The 32x32 layer collision matrix (symmetric; every pair collides by default).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Two colliders that pass through each other. Both must be in the world; the setting is
    // forgotten when either leaves it.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(Collider& a, Collider& b);

    // The nearest hit along the ray within `maxDistance`.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, std::int32_t layerMask = kAllLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        std::int32_t layerMask = kAllLayers);
    // Every collider along the ray, nearest first, at most `results.size()`; returns the count.
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                               float maxDistance = kInfinity, std::int32_t layerMask = kAllLayers);
    // Every collider touching the sphere, each once, at most `results.size()`; returns the count.
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Ref<Collider>> results,
                                     std::int32_t layerMask = kAllLayers);

    // The point of `collider` nearest to `point` as if its transform stood at `position` and
    // `rotation`; a point inside returns itself. A collider out of the world gives `point`.
    static Vector3 ClosestPoint(const Vector3& point, Collider& collider, const Vector3& position,
                                const Quaternion& rotation);

    // Pushes transforms moved by code to the world (queries and steps do it themselves).
    static void SyncTransforms();
    // One step of `dt` seconds with contact callbacks; the engine calls it in every fixed step.
    static void Simulate(float dt);

    static constexpr float kInfinity = 3.402823466e+38f;
};

} // namespace rr::platform
