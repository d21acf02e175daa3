#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Animator.h"

namespace rr::gameplay {

// Hands the animator's root movement to the parent and keeps this object at its authored local
// placement.
class AnimatorMotionToParent : public platform::Behaviour {
    RR_COMPONENT(AnimatorMotionToParent)

public:
    bool transferPosition = true;
    bool transferRotation = true;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("transferPosition", transferPosition);
        f("transferRotation", transferRotation);
    }

protected:
    void Awake() override;
    void OnAnimatorMove() override;

private:
    platform::Ref<platform::Transform> parent_;
    platform::Ref<platform::Animator> animator_;
    platform::Vector3 startLocalPosition_;
    platform::Quaternion startLocalRotation_;
};

} // namespace rr::gameplay
