/*
 * Holds a planar body's speed within optional limits at each fixed step, changing the length of
 * the velocity but not its direction. Squared lengths are compared, so a square root is needed
 * only when a limit is broken.
 */
#include "framework/components/Rigidbody2DVelocityLimiter.h"

namespace rr::framework {

void Rigidbody2DVelocityLimiter::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("MinVelocity", MinVelocity);
    f("MaxVelocity", MaxVelocity);
    f("UseMinValocity", UseMinValocity);
    f("UseMaxValocity", UseMaxValocity);
    f("Rigidbody2D", Rigidbody2D);
}

void Rigidbody2DVelocityLimiter::Awake() {
    // A body assigned beforehand wins over the one on this object.
    if (!Rigidbody2D) Rigidbody2D = GetComponent<framework::Rigidbody2D>();
    _sqrMinVelocity = MinVelocity * MinVelocity;
    _sqrMaxValocity = MaxVelocity * MaxVelocity;
}

void Rigidbody2DVelocityLimiter::FixedUpdate() {
    auto* body = Rigidbody2D.get();
    if (!body) return;
    auto velocity = body->velocity();
    if (UseMaxValocity && velocity.sqrMagnitude() > _sqrMaxValocity) {
        // With a maximum of 5, velocity (6, 8) has square 100 > 25 and becomes (3, 4). The local
        // copy is updated too, so the minimum check below sees the capped speed.
        velocity = velocity.normalized() * MaxVelocity;
        body->SetVelocity(velocity);
    }
    // A body at rest has no direction to scale: it stays at rest.
    if (UseMinValocity && velocity.sqrMagnitude() < _sqrMinVelocity && velocity.sqrMagnitude() > 0.0f) {
        body->SetVelocity(velocity.normalized() * MinVelocity);
    }
}

} // namespace rr::framework
