#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/math/Vector3.h"

namespace rr::game {

// Turns the target object to face `targetObject` (offset by `targetPosition` in its space) or the
// world point `targetPosition`, optionally keeping it upright; with `everyFrame` (the default)
// again after the other updates of every frame.
class LookAt2 final : public platform::fsm::FsmAction {
public:
    LookAt2();
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    void OnLateUpdate() override;

    // The last look point, and the same before the vertical constraint was applied.
    platform::Vector3 GetLookAtPosition() const { return lookAtPos_; }
    platform::Vector3 GetLookAtPositionWithVertical() const { return lookAtPosWithVertical_; }

    platform::fsm::TargetObject gameObject;
    platform::fsm::GameObjectParam targetObject;
    platform::fsm::Vector3Param targetPosition;
    platform::fsm::Vector3Param upVector;
    platform::fsm::BoolParam keepVertical;
    platform::fsm::BoolParam constraintLocally;
    // Read for authored machines; the headless engine has no debug lines to draw.
    platform::fsm::BoolParam debug;
    platform::fsm::ColorParam debugLineColor;
    bool everyFrame = true;

private:
    void DoLookAt();

    platform::Vector3 lookAtPos_;
    platform::Vector3 lookAtPosWithVertical_;
};

} // namespace rr::game
