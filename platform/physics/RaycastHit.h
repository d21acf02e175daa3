#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace rr::platform {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;

    // The hit collider's attached body (empty for a static collider) and transform.
    Ref<Rigidbody> rigidbody() const;
    Ref<Transform> transform() const;
};

} // namespace rr::platform
