/*
 * Deals damage on contact through two physics callbacks, and in the collision case also throws the
 * body that was hit. Both callbacks need the parameters in zp and filter by its layer mask before
 * they look for health. The end of the attack animation takes a separate path: the event arrives
 * here and is forwarded to the zombie on the root object.
 */
#include "gameplay/zombies/ZombieWeapon.h"

#include "gameplay/health/HealthSystemComponent.h"
#include "gameplay/helpers/EngineExtensions.h"
#include "gameplay/zombies/HugeZombie.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/AnimationEvent.h"

#include <cmath>

namespace rr::gameplay {
namespace {

using platform::Vector3;

// Registration happens during static initialisation, before any weapon wakes. The same event name
// is bound for both component types, and the second binding is attempted only if the first one
// succeeds.
const bool kRegistered =
    platform::AnimationEvents::Register<ZombieWeapon>(HugeZombie::kAttackEndEvent, &ZombieWeapon::AttackEnd) &&
    platform::AnimationEvents::Register<HugeZombie>(HugeZombie::kAttackEndEvent, &HugeZombie::AttackEnd);

} // namespace

bool ZombieWeapon::LayerCheck(int layer, int mask) {
    // The helper takes the mask first, so the arguments change places here.
    return EngineExtensions::LayerCheck(mask, layer);
}

void ZombieWeapon::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("selfZombie", selfZombie);
    f("selfPhysicsWatcher", selfPhysicsWatcher);
    f("zp", zp);
}

void ZombieWeapon::Awake() {
    (void)kRegistered;
    coll = GetComponent<platform::Collider>();
}

void ZombieWeapon::AttackEnd() {
    if (auto* root = selfZombie.get())
        if (auto zombie = root->GetComponent<HugeZombie>()) zombie->AttackEnd();
}

void ZombieWeapon::OnTriggerEnter(platform::Collider& other) {
    auto& hit = other.gameObject();
    if (!zp || &hit == selfZombie.get()) return;
    if (!LayerCheck(hit.layer(), zp->weaponLayerMask.value)) return;
    // A vehicle keeps its colliders on its model and its health on the root that holds its body.
    auto health = hit.GetComponent<HealthSystemComponent>();
    // The body's object is searched only when the collider's own object has no health. The
    // zombie's own body is excluded, so the weapon does not hurt its bearer through one of its
    // parts.
    if (auto* body = other.attachedRigidbody().get(); !health && body && &body->gameObject() != selfZombie.get())
        health = body->GetComponent<HealthSystemComponent>();
    if (health) damageDealer.DealDamage(*health, zp->damage);
}

void ZombieWeapon::OnCollisionEnter(const platform::Collision& collision) {
    // The object hit is the body's when the collider has one, as for the trigger's health.
    auto* body = collision.rigidbody().get();
    auto* collider = collision.collider().get();
    if (!zp || !collider) return;
    auto& hit = body ? body->gameObject() : collider->gameObject();
    // The layer tested is that of the body's object when there is one, whereas the trigger tests
    // the collider's object.
    if (!LayerCheck(hit.layer(), zp->weaponLayerMask.value)) return;
    if (auto health = hit.GetComponent<HealthSystemComponent>()) damageDealer.DealDamage(*health, zp->damage);
    if (body) {
        // Clearing the spin lets the torque below start from rest; with a zero multiplier the body
        // keeps the spin it had.
        if (zp->collidersTorqueMult != 0.0f) body->SetAngularVelocity(Vector3::zero());
        const Vector3 w = selfPhysicsWatcher ? selfPhysicsWatcher->velocity : Vector3::zero();
        // The upward part comes from the total speed, not from the vertical swing: a velocity of
        // (3, -4, 0) with a multiplier of 0.5 gives (3, 2.5, 0). Without a watcher the push and
        // the torque are zero.
        const Vector3 u(w.x, w.magnitude() * zp->yVelocityFromMagnitudeMult, w.z);
        const Vector3 at = collision.contactCount() > 0 ? collision.GetContact(0).point : body->transform().position();
        body->AddForceAtPosition(u * zp->collidersVelocityMult, at, platform::ForceMode::VelocityChange);
        body->AddTorque(u * zp->collidersTorqueMult, platform::ForceMode::Impulse);
        // Ignoring this pair of colliders keeps the weapon from hitting and throwing the same
        // collider again.
        if (auto* own = coll.get()) platform::Physics::IgnoreCollision(*collider, *own);
    }
    platform::Log::Info(hit.name());
}

} // namespace rr::gameplay
