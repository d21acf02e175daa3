/*
 * Turns physics contacts into damage on the component's own health. The four contact callbacks
 * feed two handlers, one for triggers and one for collisions; each publishes the contact on its
 * command, then filters by liveness and layer, and HurtSelf maps the relative speed to damage
 * through a curve. A trigger contact brings no relative velocity of its own, so FixedUpdate keeps
 * a self velocity from successive positions, which Start seeds.
 */
#include "gameplay/physicsdamage/ColliderHealthSystem.h"

#include "gameplay/helpers/EngineExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>

namespace rr::gameplay {

using platform::Vector3;

void ColliderHealthSystem::DeclareFields(platform::FieldVisitor& f) {
    HealthSystemComponent::DeclareFields(f);
    f("DamagePerVelocityScale", DamagePerVelocityScale);
    f("physicsDamageOnlyFrom", physicsDamageOnlyFrom);
}

void ColliderHealthSystem::Start() {
    // Without this seed the first fixed step would measure the jump from whatever position was
    // stored before as real speed.
    lastSelfPos = transform().position();
    if (physicsDamageOnlyFrom.value == 0) {
        physicsDamageOnlyFrom.value = ~0;
        platform::Log::Info("<color=red>physicsDamageOnlyFrom was null, setted to \"Everything\" </color>");
    }
}

void ColliderHealthSystem::FixedUpdate() {
    const Vector3 position = transform().position();
    const float dt = platform::Time::fixedDeltaTime();
    // Moving 0.1 units in a 0.02 s step gives a speed of 5. With a zero step the previous velocity
    // stays, while the position below still advances.
    if (dt > 0.0f) selfVelocity = (position - lastSelfPos) / dt;
    lastSelfPos = position;
}

void ColliderHealthSystem::OnTriggerEnter(platform::Collider& other) {
    TriggerContact(other, OnColliderEnteredTrigger);
}

void ColliderHealthSystem::OnTriggerStay(platform::Collider& other) {
    TriggerContact(other, OnColliderStayInTrigger);
}

void ColliderHealthSystem::OnCollisionEnter(const platform::Collision& collision) {
    CollisionContact(collision, OnColliderEnteredCollider);
}

void ColliderHealthSystem::OnCollisionStay(const platform::Collision& collision) {
    CollisionContact(collision, OnColliderStayCollider);
}

void ColliderHealthSystem::TriggerContact(platform::Collider& other,
                                          platform::rx::ReactiveCommand<ColliderTriggerContact>& command) {
    ColliderTriggerContact contact{platform::Ref<platform::Collider>(&other), std::nullopt};
    // A collider without a body leaves the velocity empty, so the contact is still published but
    // deals no damage. A body at +3 on one axis against a self velocity of -2 gives 5.
    if (auto* body = other.attachedRigidbody().get()) contact.relativeVelocity = body->velocity() - selfVelocity;
    command.Execute(contact);
    // Checked after the command because a subscriber may have changed the state of this object or
    // of the other collider.
    if (!alive() || !contact.relativeVelocity) return;
    if (!other.alive() || !EngineExtensions::LayerCheck(physicsDamageOnlyFrom, other.gameObject().layer())) return;
    HurtSelf(*contact.relativeVelocity);
}

void ColliderHealthSystem::CollisionContact(const platform::Collision& collision,
                                            platform::rx::ReactiveCommand<platform::Collision>& command) {
    command.Execute(collision);
    const auto other = collision.gameObject();
    if (!alive() || !other || !EngineExtensions::LayerCheck(physicsDamageOnlyFrom, other->layer())) return;
    // The collision supplies its own relative velocity, so selfVelocity plays no part here.
    HurtSelf(collision.relativeVelocity());
}

void ColliderHealthSystem::HurtSelf(const Vector3& relativeVelocity) {
    const float speed = relativeVelocity.magnitude();
    // A body teleported within one step has no meaningful speed.
    if (!std::isfinite(speed)) return;
    // The default curve is the identity up to 5000, so a speed of 12 deals 12. Stay callbacks end
    // here too, so a lasting contact hurts again on each of them.
    selfDamageDealer.DealDamage(*this, DamagePerVelocityScale.Evaluate(speed));
}

} // namespace rr::gameplay
