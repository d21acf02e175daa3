/*
 * Presents a 3D rigidbody as a planar one: reads drop the axes outside the plane and writes set
 * them to zero. The accessors find their target through Body(), so they also work before Awake has
 * run; without a body, reads give zero and writes do nothing.
 */
#include "framework/components/Rigidbody2D.h"

#include "platform/core/GameObject.h"

namespace rr::framework {

void Rigidbody2D::Awake() {
    body_ = GetComponent<platform::Rigidbody>();
    if (!body_) body_ = gameObject().AddComponent<platform::Rigidbody>();
    if (auto* body = body_.get()) {
        using C = platform::RigidbodyConstraints;
        // Or-ed with the present constraints, so those already set on the body stay in force.
        body->SetConstraints(body->constraints() | C::FreezePositionZ | C::FreezeRotationX |
                             C::FreezeRotationY);
    }
}

platform::Rigidbody* Rigidbody2D::Body() const {
    if (auto* body = body_.get()) return body;
    // Looked up afresh on each call while the cached reference is empty; the result is not stored,
    // as this method is const.
    return GetComponent<platform::Rigidbody>().get();
}

platform::Vector2 Rigidbody2D::velocity() const {
    auto* body = Body();
    if (!body) return platform::Vector2(0.0f, 0.0f);
    const auto v = body->velocity();
    return platform::Vector2(v.x, v.y);
}

void Rigidbody2D::SetVelocity(const platform::Vector2& velocity) {
    if (auto* body = Body()) body->SetVelocity(platform::Vector3(velocity.x, velocity.y, 0.0f));
}

float Rigidbody2D::angularVelocity() const {
    auto* body = Body();
    return body ? body->angularVelocity().z : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float radiansPerSecond) {
    if (auto* body = Body()) body->SetAngularVelocity(platform::Vector3(0.0f, 0.0f, radiansPerSecond));
}

} // namespace rr::framework
