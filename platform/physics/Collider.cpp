/*
 * Ties a collider's place in the physics world to its component life: enabling adds it, while
 * disabling, destroying or destructing takes it out. Slot and generation together decide whether
 * the world may be touched. Geometry queries sync moved transforms first, and fall back to the
 * transform or the input point while the collider is out.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace rr::platform {

Collider::~Collider() {
    if (inWorld()) PhysicsSystem::Get().RemoveCollider(*this);
}

bool Collider::inWorld() const {
    // A reset raises the generation, so a slot from the earlier system counts as out although it
    // is still not negative.
    return slot_ >= 0 && generation_ == PhysicsSystem::Generation();
}

void Collider::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    if (inWorld()) PhysicsSystem::Get().world().SetTrigger(slot_, trigger);
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    if (!inWorld()) return {};
    auto& system = PhysicsSystem::Get();
    return system.BodyAt(system.world().BodyOf(slot_));
}

Bounds Collider::bounds() const {
    if (!inWorld()) return Bounds(transform().position(), Vector3::zero());
    Vector3 min, max;
    auto& system = PhysicsSystem::Get();
    system.Sync();
    system.world().WorldBounds(slot_, min, max);
    Bounds b;
    b.SetMinMax(min, max);
    return b;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    if (!inWorld()) return position;
    auto& system = PhysicsSystem::Get();
    system.Sync();
    return system.world().ClosestPoint(slot_, position);
}

void Collider::ShapeChanged() {
    // Out of the world there is nothing to update, as AddCollider reads Shape() afresh on entry.
    if (inWorld()) PhysicsSystem::Get().ReshapeCollider(*this);
}

void Collider::OnEnable() {
    PhysicsSystem::Get().AddCollider(*this);
}

void Collider::OnDisable() {
    if (inWorld()) PhysicsSystem::Get().RemoveCollider(*this);
}

void Collider::OnDestroy() {
    if (inWorld()) PhysicsSystem::Get().RemoveCollider(*this);
}

void Collider::DeclareFields(FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("isTrigger", isTrigger_);
}

} // namespace rr::platform
