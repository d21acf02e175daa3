#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/AnimationCurve.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/LayerMask.h"

namespace rr::gameplay {

// A trigger volume along one side of the road: pushes what stays inside back toward the road and
// limits the vehicle's heading by its distance from the border.
class LevelBorder : public platform::Behaviour {
    RR_COMPONENT(LevelBorder)

public:
    // +1 or -1: which way along world z the border pushes.
    float direction = 1.0f;
    platform::AnimationCurve forceCurve;
    float forceCurveMult = 1.0f;
    platform::ForceMode forceMode = platform::ForceMode::Force;
    platform::AnimationCurve carRotationCurve;
    float carRotationCurveMult = 1.0f;
    platform::LayerMask carLayerMask;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("direction", direction);
        f("forceCurve", forceCurve);
        f("forceCurveMult", forceCurveMult);
        f("forceMode", forceMode);
        f("carRotationCurve", carRotationCurve);
        f("carRotationCurveMult", carRotationCurveMult);
        f("carLayerMask", carLayerMask);
    }

protected:
    void OnTriggerStay(platform::Collider& other) override;
};

} // namespace rr::gameplay
