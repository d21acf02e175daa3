/*
 * Deals damage by speed along two paths. While enabled and not yet released, a per-frame
 * subscription measures the dealer's own velocity and, above a minimum, hurts registered actors
 * near its collider. Separately, trigger and collision callbacks go through Contact, which uses
 * the velocity relative to the other object and also notifies one callback component on it. Both
 * paths read OwnVelocity and share the layer mask, the minimum speed and the damage curve.
 */
#include "gameplay/physicsdamage/PhysicsDamageDealer.h"

#include "gameplay/health/HealthSystemComponent.h"
#include "gameplay/helpers/EngineExtensions.h"
#include "gameplay/physicsdamage/IPhysicsDamageReceivedCallback.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/rx/Observable.h"

#include <algorithm>
#include <cmath>

namespace rr::gameplay {
namespace {

using platform::Ref;
using platform::Vector3;

// Compared with a squared magnitude, so it stands for a speed of 0.00001. At or below it Tick
// leaves sqrVelocity at its previous value.
constexpr float kZeroVelocitySqr = 1e-10f;

} // namespace

void PhysicsDamageDealer::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("damageLayers", damageLayers);
    f("damagePerVelocity", damagePerVelocity);
    f("minSelfVelocity", minSelfVelocity);
    f("minDetectRange", minDetectRange);
    f("colliderRange", colliderRange);
    f("fakePhysicsWatcher", fakePhysicsWatcher);
    f("selfRb", selfRb);
    f("collisionCollider", collisionCollider);
}

void PhysicsDamageDealer::Awake() {
    damagedComponenct.reserve(10);
    // The body is looked up only when no watcher is found, and a source assigned beforehand skips
    // both lookups. This matches the priority in OwnVelocity.
    if (!fakePhysicsWatcher && !selfRb) fakePhysicsWatcher = GetComponent<FakePhysicsWatcher>();
    if (!fakePhysicsWatcher && !selfRb) selfRb = GetComponent<platform::Rigidbody>();
    if (!collisionCollider) collisionCollider = GetComponent<platform::Collider>();
    renderer = GetComponent<platform::Renderer>();
}

Vector3 PhysicsDamageDealer::OwnVelocity() const {
    if (fakePhysicsWatcher) return fakePhysicsWatcher->velocity;
    if (auto* body = selfRb.get()) return body->velocity();
    // Without a source the dealer counts as standing still, which the default minimum speed
    // filters out on both paths.
    return Vector3::zero();
}

void PhysicsDamageDealer::OnEnable() {
    // Dropping an earlier subscription first keeps a repeated enable from ticking, and so
    // damaging, twice per frame.
    Release();
    firstFrame_ = true;
    // The subscription holds a handle instead of a raw pointer, so a tick that arrives after the
    // dealer is destroyed does nothing.
    const Ref<PhysicsDamageDealer> self(this);
    routineDisposable = platform::rx::Observable::EveryUpdate().Subscribe([self](std::int64_t) {
        if (auto* dealer = self.get()) dealer->Tick();
    });
}

void PhysicsDamageDealer::OnDisable() {
    Release();
}

void PhysicsDamageDealer::OnDestroy() {
    Release();
}

// Becoming visible again does not restart it; only the next enable does.
void PhysicsDamageDealer::OnBecameInvisible() {
    Release();
}

void PhysicsDamageDealer::Release() {
    if (routineDisposable) routineDisposable->Dispose();
    routineDisposable.reset();
}

void PhysicsDamageDealer::Tick() {
    // The first tick after an enable only clears the flag, which leaves a watcher a frame to take
    // a sample before its velocity is used.
    if (firstFrame_) {
        firstFrame_ = false;
        return;
    }
    const Vector3 velocity = OwnVelocity();
    if (velocity.sqrMagnitude() > kZeroVelocitySqr) {
        const float speed = velocity.magnitude();
        // An infinite or NaN speed is a broken measurement, not a fast body.
        if (std::isfinite(speed)) {
            // Must be stored before the pass, which evaluates the damage curve from this field.
            sqrVelocity = speed;
            if (speed > minSelfVelocity) ProximityPass();
        }
    }
    // Asked after the pass, because a hit may have led to this dealer being disabled or destroyed.
    if (!alive() || !isActiveAndEnabled()) Release();
}

void PhysicsDamageDealer::ProximityPass() {
    // The registry only grows between its rebuilds (which run after the frame's updates), so its
    // first `count` entries are the actors live when the pass began: an actor a hit kills stays in
    // place, and one a hit revives joins behind them and waits for the next pass.
    const auto& actors = HealthSystemComponent::Actors();
    const auto& layers = HealthSystemComponent::ActorLayers();
    // The two lists are read by the same index, so the pass stays within the shorter one.
    const std::size_t count = std::min(actors.size(), layers.size());
    const Vector3 p = transform().position();
    const platform::Quaternion q = transform().rotation();
    // One value for the whole pass, from the dealer's own speed; an actor's own movement is not
    // taken into account here.
    const float damage = damagePerVelocity.Evaluate(sqrVelocity);
    const platform::GameObject* own = &gameObject();
    for (std::size_t i = 0; i < count && i < actors.size(); ++i) {
        // The stored layer rejects most unsuitable entries before their handle is resolved; the
        // object's current layer is checked again below.
        if (!EngineExtensions::LayerCheck(damageLayers, layers[i])) continue;
        // Earlier hits in this loop may have destroyed the dealer, whose fields the next lines
        // read.
        if (!alive()) break;
        auto* actor = actors[i].get();
        if (!actor || &actor->gameObject() == own) continue;
        if (!EngineExtensions::LayerCheck(damageLayers, actor->gameObject().layer())) continue;
        const Vector3 a = actor->transform().position();
        // The range is a squared distance: the default 10 reaches about 3.16 units from the
        // centre. An actor 3.5 units away (12.25) is skipped even if the collider extends to it.
        if ((a - p).sqrMagnitude() > minDetectRange) continue;
        auto* shape = collisionCollider.get();
        // With no collider the centre stands in for the nearest point. For an actor 2.5 units away
        // and a collider surface 2 units out towards it, the gap is 0.5, so 0.25 passes the
        // default limit of 1.
        const Vector3 c = shape ? platform::Physics::ClosestPoint(a, *shape, p, q) : p;
        if ((c - a).sqrMagnitude() > colliderRange) continue;
        damageDealer.DealDamage(*actor, damage);
    }
}

void PhysicsDamageDealer::OnTriggerEnter(platform::Collider& other) {
    // Triggers have no collision data, so the attached body is handed over as the source for the
    // relative velocity.
    Contact(other.gameObject(), nullptr, other.attachedRigidbody().get());
}

void PhysicsDamageDealer::OnTriggerStay(platform::Collider& other) {
    Contact(other.gameObject(), nullptr, other.attachedRigidbody().get());
}

void PhysicsDamageDealer::OnCollisionEnter(const platform::Collision& collision) {
    auto other = collision.gameObject();
    if (!other) return;
    Contact(*other, &collision, nullptr);
}

void PhysicsDamageDealer::Contact(platform::GameObject& other, const platform::Collision* collision,
                                  const platform::Rigidbody* otherBody) {
    // Emptied before any early return, so a rejected contact does not leave the previous object's
    // components in the list.
    damagedComponenct.clear();
    const Vector3 own = OwnVelocity();
    const float ownSpeed = own.magnitude();
    // The gate looks at the dealer's own speed, not the relative one: a resting dealer struck by a
    // fast object deals nothing.
    if (!std::isfinite(ownSpeed) || ownSpeed <= minSelfVelocity) return;
    if (!EngineExtensions::LayerCheck(damageLayers, other.layer())) return;
    other.GetComponents(damagedComponenct);
    HealthSystemComponent* target = nullptr;
    // Only the first health component found on the object is hurt.
    for (const auto& c : damagedComponenct) {
        if (auto* health = dynamic_cast<HealthSystemComponent*>(c.get())) {
            target = health;
            break;
        }
    }
    if (!target) return;
    Vector3 relative = own;
    // The other object's velocity comes from the first source that applies: its watcher, the
    // collision, then a non-kinematic body. Otherwise it counts as still and the dealer's own
    // velocity is used. Own 8 against a body moving at 3 in the same direction gives 5.
    if (auto watcher = other.GetComponent<FakePhysicsWatcher>()) {
        relative = own - watcher->velocity;
    } else if (collision) {
        relative = collision->relativeVelocity();
    } else if (otherBody && !otherBody->isKinematic()) {
        relative = own - otherBody->velocity();
    }
    const float speed = relative.magnitude();
    if (!std::isfinite(speed)) return;
    const float damage = damagePerVelocity.Evaluate(speed);
    damageDealer.DealDamage(*target, damage);
    // The hit may have taken the object out of the scene; the list still holds its components.
    for (const auto& c : damagedComponenct) {
        // Only the first callback component is told. It receives the curve's value, regardless of
        // what the health component made of the hit.
        if (auto* callback = dynamic_cast<IPhysicsDamageReceivedCallback*>(c.get())) {
            callback->PhysicsDamageReceived(relative, damage);
            break;
        }
    }
}

} // namespace rr::gameplay
