#pragma once

#include "platform/core/Behaviour.h"
#include "platform/physics/PhysicsWorld.h"

#include <cstdint>

namespace rr::platform {

class Rigidbody;
class PhysicsSystem;

// Links the Rigidbody on its own object to `connectedBody`, or to the world when that is empty.
// The link is made at the next step once both bodies are in the world, and remade after either
// body leaves and comes back. `anchor` and `axis` are in the own body's space.
class Joint : public Behaviour {
public:
    ~Joint() override;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor;
    Vector3 axis = Vector3::right();
    bool enableCollision = false;

    // Call after changing a field at run time.
    void Rebuild();

    bool connected() const;

    void DeclareFields(FieldVisitor& f) override;

protected:
    Joint() = default;
    void OnEnable() override;
    void OnDisable() override;

    virtual JointDesc Describe() const = 0;
    // The settings every joint kind shares.
    JointDesc BaseDesc(JointKind kind) const;

private:
    friend class PhysicsSystem;

    int slot_ = -1;
    std::uint64_t generation_ = 0;
    std::uint32_t bodyId_ = 0, connectedId_ = 0;
};

// Holds both bodies rigidly in their relative pose.
class FixedJoint final : public Joint {
    RR_COMPONENT(FixedJoint)

public:
    FixedJoint() = default;

protected:
    JointDesc Describe() const override;
};

// Turns about `axis` through `anchor`; with `useLimits` the angle stays in [minLimit, maxLimit]
// degrees.
class HingeJoint final : public Joint {
    RR_COMPONENT(HingeJoint)

public:
    HingeJoint() = default;

    bool useLimits = false;
    float minLimit = 0.0f;
    float maxLimit = 0.0f;

    void DeclareFields(FieldVisitor& f) override;

protected:
    JointDesc Describe() const override;
};

// A ragdoll joint: twists about `axis` within the twist limits and swings within a cone about it
// (`swing1Limit` about `swingAxis`, `swing2Limit` about the third axis), all in degrees.
class CharacterJoint final : public Joint {
    RR_COMPONENT(CharacterJoint)

public:
    CharacterJoint() = default;

    Vector3 swingAxis = Vector3::up();
    float lowTwistLimit = -20.0f;
    float highTwistLimit = 70.0f;
    float swing1Limit = 40.0f;
    float swing2Limit = 40.0f;

    void DeclareFields(FieldVisitor& f) override;

protected:
    JointDesc Describe() const override;
};

} // namespace rr::platform
