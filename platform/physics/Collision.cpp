/*
 * Looks up the other party's object and transform through the stored collider reference at call
 * time, so both come back empty once that reference yields null.
 */
#include "platform/physics/Collision.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace rr::platform {

Ref<GameObject> Collision::gameObject() const {
    const Collider* c = collider_.get();
    return c ? Ref<GameObject>(&c->gameObject()) : Ref<GameObject>();
}

Ref<Transform> Collision::transform() const {
    const Collider* c = collider_.get();
    return c ? Ref<Transform>(&c->transform()) : Ref<Transform>();
}

} // namespace rr::platform
