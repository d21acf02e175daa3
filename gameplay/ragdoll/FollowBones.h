#pragma once

#include "gameplay/ragdoll/EmergencyBounds.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace rr::gameplay {

// The limbs of a single-body ragdoll point at the moving bound points instead of being simulated.
class FollowBones : public platform::Behaviour {
    RR_COMPONENT(FollowBones)

public:
    static constexpr float kFootSpread = 0.2f;

    platform::Ref<platform::Transform> goAL;
    platform::Ref<platform::Transform> goAR;
    platform::Ref<platform::Transform> goFL;
    platform::Ref<platform::Transform> goFR;
    platform::Ref<platform::Transform> goH;
    platform::Ref<EmergencyBounds> emergencyBounds;
    platform::Ref<platform::Rigidbody> rb;
    platform::Vector3 footTargetR;
    platform::Vector3 footTargetL;

    // Moves the bound points and turns the limbs at them; nothing while the body sleeps.
    void Calculate();

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace rr::gameplay
