/*
 * Registers joints with the physics system while they are enabled and turns their fields into the
 * JointDesc the world builds from. Adding only queues a joint: PhysicsSystem::BuildJoints later
 * calls Describe() and fills in the two body slots, which the descriptions here leave unset. Each
 * kind starts from BaseDesc and may add its own limits.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace rr::platform {

Joint::~Joint() {
    if (slot_ >= 0 && generation_ == PhysicsSystem::Generation()) PhysicsSystem::Get().RemoveJoint(*this);
}

bool Joint::connected() const {
    // The generation is tested before the world is asked, since a slot from before a reset means
    // nothing in the new world.
    return slot_ >= 0 && generation_ == PhysicsSystem::Generation() &&
           PhysicsSystem::Get().world().JointActive(slot_);
}

void Joint::Rebuild() {
    if (!isActiveAndEnabled()) return;
    auto& system = PhysicsSystem::Get();
    // Removal destroys the built link and clears the slot, so the next BuildJoints makes it anew
    // from the changed fields.
    system.RemoveJoint(*this);
    system.AddJoint(*this);
}

void Joint::OnEnable() {
    PhysicsSystem::Get().AddJoint(*this);
}

void Joint::OnDisable() {
    PhysicsSystem::Get().RemoveJoint(*this);
}

void Joint::DeclareFields(FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("connectedBody", connectedBody);
    f("anchor", anchor);
    f("axis", axis);
    f("enableCollision", enableCollision);
}

JointDesc Joint::BaseDesc(JointKind kind) const {
    JointDesc d;
    d.kind = kind;
    d.anchor = anchor;
    d.axis = axis;
    d.enableCollision = enableCollision;
    return d;
}

JointDesc FixedJoint::Describe() const {
    return BaseDesc(JointKind::Fixed);
}

JointDesc HingeJoint::Describe() const {
    JointDesc d = BaseDesc(JointKind::Hinge);
    d.useLimits = useLimits;
    d.lowLimit = minLimit;
    d.highLimit = maxLimit;
    return d;
}

void HingeJoint::DeclareFields(FieldVisitor& f) {
    Joint::DeclareFields(f);
    f("useLimits", useLimits);
    f("minLimit", minLimit);
    f("maxLimit", maxLimit);
}

JointDesc CharacterJoint::Describe() const {
    JointDesc d = BaseDesc(JointKind::Character);
    d.swingAxis = swingAxis;
    // Limits are always on for this kind; no field switches them off.
    d.useLimits = true;
    d.lowLimit = lowTwistLimit;
    d.highLimit = highTwistLimit;
    d.swing1Limit = swing1Limit;
    d.swing2Limit = swing2Limit;
    return d;
}

void CharacterJoint::DeclareFields(FieldVisitor& f) {
    Joint::DeclareFields(f);
    f("swingAxis", swingAxis);
    f("lowTwistLimit", lowTwistLimit);
    f("highTwistLimit", highTwistLimit);
    f("swing1Limit", swing1Limit);
    f("swing2Limit", swing2Limit);
}

} // namespace rr::platform
