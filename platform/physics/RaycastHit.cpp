/*
 * Looks up a hit's body and transform through its collider reference on each call, returning empty
 * references when that reference yields null.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace rr::platform {

Ref<Rigidbody> RaycastHit::rigidbody() const {
    const Collider* c = collider.get();
    return c ? c->attachedRigidbody() : Ref<Rigidbody>();
}

Ref<Transform> RaycastHit::transform() const {
    const Collider* c = collider.get();
    return c ? Ref<Transform>(&c->transform()) : Ref<Transform>();
}

} // namespace rr::platform
