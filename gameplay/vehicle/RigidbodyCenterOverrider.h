#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"

namespace rr::gameplay {

// Centre-of-mass placement for a body.
class KPhysicsExtensions {
public:
    // The centre of mass at a world point, expressed in the body's own space.
    static void OverrideCenter(platform::Rigidbody& rb, const platform::Vector3& worldCenter);
    static void OverrideCenter(platform::Rigidbody& rb, const platform::Transform& newCenter) {
        OverrideCenter(rb, newCenter.position());
    }
};

// Moves a body's centre of mass when it wakes: to a marker, or to a local point.
class RigidbodyCenterOverrider : public platform::Behaviour {
    RR_COMPONENT(RigidbodyCenterOverrider)

public:
    platform::Ref<platform::Rigidbody> rb;
    platform::Ref<platform::Transform> newCenter;
    platform::Vector3 newCenterLocalPos;
    bool enableOnAwake = false;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("rb", rb);
        f("newCenter", newCenter);
        f("newCenterLocalPos", newCenterLocalPos);
        f("enableOnAwake", enableOnAwake);
    }

protected:
    void Awake() override;
};

} // namespace rr::gameplay
