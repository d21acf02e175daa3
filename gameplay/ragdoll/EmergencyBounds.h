#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace rr::gameplay {

// Trails a bone of a light ragdoll with a damped, lowered follow and pushes its four bound points
// (head, legs, arms) outward when its local position says the body lies or tilts, so limbs aimed at
// them neither sink into the ground nor fold into the body.
class EmergencyBounds : public platform::Behaviour {
    RR_COMPONENT(EmergencyBounds)

public:
    platform::Ref<platform::Transform> point_arm_R;
    platform::Ref<platform::Transform> point_arm_L;
    platform::Ref<platform::Transform> point_legs;
    platform::Ref<platform::Transform> point_head;
    platform::Vector3 curPos;
    platform::Vector3 deltaPos;
    platform::Ref<platform::Transform> target;
    platform::Vector3 targetPos;
    platform::Quaternion curQua;
    platform::Quaternion deltaQua;
    platform::Vector3 updatePosHeadPoint;
    platform::Vector3 updatePosLegsPoint;
    platform::Vector3 updatePosArmRPoint;
    platform::Vector3 updatePosArmLPoint;
    platform::Vector3 defaultHeadPosition;
    platform::Vector3 defaultLegsPosition;
    platform::Vector3 defaultArmRPosition;
    platform::Vector3 defaultArmLPosition;
    float limitedHeadPosition_Y = 0.0f;
    float limitedLegsPosition_Y = 0.0f;
    float limitedArmRPosition_X = 0.0f;
    float limitedArmLPosition_X = 0.0f;
    float offsetHeadPosition_Y = 0.3f;
    float offsetLegsPosition_Y = -0.222f;
    float offsetArmRPosition_X = 1.2f;
    float offsetArmRPosition_X_body = 0.45f;
    float offsetArmLPosition_X = 1.2f;
    float offsetArmLPosition_X_body = 0.45f;
    float offsetArmRPosition_Z = 0.3f;
    float offsetArmRPosition_Y = 0.1f;
    float offsetArmLPosition_Z = 0.3f;
    float offsetArmLPosition_Y = 0.1f;
    float gravity = 0.25f;
    // Whether the four points are adjusted.
    bool currency = true;

    // One update: the points, then the follow and the turn.
    void Calculate();

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    // The rest positions are taken once; the follow starts again from the bone after each reuse.
    void Seat();
    void AdjustPoints();

    bool hasDefaults_ = false;
    bool seated_ = false;
};

} // namespace rr::gameplay
