/*
 * Clears leftover linear and angular motion from a physics body, so its next use does not start
 * with it.
 */
#include "framework/pools/PooledRigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"

namespace rr::framework {

void PooledRigidbody::OnDespawn() {
    // Looked up on every call; no body pointer is kept between uses.
    if (auto* body = GetComponent<platform::Rigidbody>().get()) {
        body->SetVelocity(platform::Vector3::zero());
        body->SetAngularVelocity(platform::Vector3::zero());
    }
}

} // namespace rr::framework
