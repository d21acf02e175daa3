/*
 * Keeps a body's settings in plain fields and forwards them, with forces, velocities and pose
 * queries, to a slot in the shared PhysicsWorld. PhysicsSystem adds the body on enable and takes
 * it out on disable, destroy or destruction. Between those points inWorld() is true and calls
 * reach the simulation; outside them settings are still stored, while velocities, forces and moves
 * are dropped and getters fall back to the transform or zero. Sync runs ahead of the pose reads,
 * so it must stay before them.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>

namespace rr::platform {

namespace {
PhysicsWorld& World() {
    return PhysicsSystem::Get().world();
}
} // namespace

Rigidbody::~Rigidbody() {
    if (inWorld()) PhysicsSystem::Get().RemoveBody(*this);
}

bool Rigidbody::inWorld() const {
    // A slot number alone isn't enough: one kept from another generation of the physics system
    // must not be used to index the present world, so both have to match.
    return slot_ >= 0 && generation_ == PhysicsSystem::Generation();
}

void Rigidbody::PushParams() {
    if (!inWorld()) return;
    PhysicsWorld::BodyParams p;
    p.mass = mass_;
    p.drag = drag_;
    p.angularDrag = angularDrag_;
    p.useGravity = useGravity_;
    p.isKinematic = isKinematic_;
    p.constraints = constraints_;
    p.detection = detection_;
    // The whole set is sent at once, so a setter must store its own field before calling this. Out
    // of the world the early return leaves the value waiting in the field.
    World().SetBodyParams(slot_, p);
}

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, 1e-7f);
    PushParams();
}
void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.0f);
    PushParams();
}
void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    PushParams();
}
void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    PushParams();
}
void Rigidbody::SetIsKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    PushParams();
}
void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    PushParams();
}
void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    detection_ = mode;
    PushParams();
}

Vector3 Rigidbody::velocity() const {
    return inWorld() ? World().Velocity(slot_) : Vector3::zero();
}
void Rigidbody::SetVelocity(const Vector3& v) {
    if (inWorld()) World().SetVelocity(slot_, v);
}
Vector3 Rigidbody::angularVelocity() const {
    return inWorld() ? World().AngularVelocity(slot_) : Vector3::zero();
}
void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (inWorld()) World().SetAngularVelocity(slot_, w);
}

Vector3 Rigidbody::centerOfMass() const {
    if (inWorld()) return World().CenterOfMass(slot_);
    // Out of the world there are no computed values to ask for, so an unset centre reads as zero.
    return centerOfMassSet_ ? centerOfMass_ : Vector3::zero();
}
void Rigidbody::SetCenterOfMass(const Vector3& local) {
    centerOfMassSet_ = true;
    centerOfMass_ = local;
    if (inWorld()) World().SetCenterOfMass(slot_, local);
}
void Rigidbody::ResetCenterOfMass() {
    // Only the flag is cleared; centerOfMass_ keeps its old value, which must not be read while
    // the flag is false.
    centerOfMassSet_ = false;
    if (inWorld()) World().ResetCenterOfMass(slot_);
}
Vector3 Rigidbody::worldCenterOfMass() const {
    if (!inWorld()) return transform().position();
    PhysicsSystem::Get().Sync();
    return World().WorldCenterOfMass(slot_);
}
Vector3 Rigidbody::inertiaTensor() const {
    return inWorld() ? World().InertiaTensor(slot_) : Vector3::zero();
}

Vector3 Rigidbody::position() const {
    if (!inWorld()) return transform().position();
    PhysicsSystem::Get().Sync();
    Vector3 p;
    Quaternion q;
    World().GetBodyPose(slot_, p, q);
    return p;
}

Quaternion Rigidbody::rotation() const {
    if (!inWorld()) return transform().rotation();
    PhysicsSystem::Get().Sync();
    Vector3 p;
    Quaternion q;
    World().GetBodyPose(slot_, p, q);
    return q;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (inWorld()) World().AddForce(slot_, force, mode);
}
void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (inWorld()) World().AddTorque(slot_, torque, mode);
}
void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!inWorld()) return;
    PhysicsSystem::Get().Sync();
    World().AddForceAtPosition(slot_, force, position, mode);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!inWorld()) return;
    // This already syncs, so no separate Sync is needed before the force is applied.
    const Vector3 center = worldCenterOfMass();
    // Distance is measured from this lowered point too, so the modifier weakens the push as well
    // as tilting it: a body 3 to the side with a modifier of 4 is 5 away.
    const Vector3 origin = position - Vector3::up() * upwardsModifier;
    const Vector3 away = center - origin;
    const float distance = away.magnitude();
    if (radius > 0.0f && distance > radius) return;
    // The return above keeps distance within radius, so this stays between 0 and 1. With radius 10
    // and distance 4 it is 0.6, and a force of 500 pushes with 300.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // A centre lying on the origin gives no direction and would divide by zero, so the push goes
    // straight up.
    const Vector3 direction = distance > 1e-6f ? away / distance : Vector3::up();
    World().AddForce(slot_, direction * (force * falloff), mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (inWorld()) World().MovePosition(slot_, position);
}
void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (inWorld()) World().MoveRotation(slot_, rotation);
}

bool Rigidbody::IsSleeping() const {
    return inWorld() && World().IsSleeping(slot_);
}
void Rigidbody::Sleep() {
    if (inWorld()) World().Sleep(slot_);
}
void Rigidbody::WakeUp() {
    if (inWorld()) World().WakeUp(slot_);
}

void Rigidbody::OnEnable() {
    PhysicsSystem::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (inWorld()) PhysicsSystem::Get().RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
    if (inWorld()) PhysicsSystem::Get().RemoveBody(*this);
}

void Rigidbody::DeclareFields(FieldVisitor& f) {
    Component::DeclareFields(f);
    f("mass", mass_);
    f("drag", drag_);
    f("angularDrag", angularDrag_);
    f("useGravity", useGravity_);
    f("isKinematic", isKinematic_);
    f("constraints", constraints_);
    f("collisionDetectionMode", detection_);
}

} // namespace rr::platform
