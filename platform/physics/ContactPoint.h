#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace rr::platform {

class Collider;

// One point of a contact, seen from the collider that receives the callback.
struct ContactPoint {
    Vector3 point;
    // Points from the other collider toward this one.
    Vector3 normal;
    // Negative while the two overlap.
    float separation = 0.0f;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

} // namespace rr::platform
