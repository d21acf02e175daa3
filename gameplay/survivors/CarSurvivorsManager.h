#pragma once

#include "framework/animation/AnimationTask.h"
#include "gameplay/poses/PoseApplier.h"
#include "gameplay/survivors/SurvivorJumpPlace.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/AnimationCurve.h"

#include <memory>
#include <vector>

namespace rr::gameplay {

// On the vehicle: takes saved survivors aboard. Each jumps along a curve to the first free seat and
// blends into its pose; with every seat taken it jumps to `disapearPlace` and vanishes in a puff.
class CarSurvivorsManager : public platform::Behaviour {
    RR_COMPONENT(CarSurvivorsManager)

public:
    // The last manager to wake.
    static platform::Ref<CarSurvivorsManager>& instance();

    platform::Ref<platform::GameObject> disapearFX;
    std::vector<SurvivorJumpPlace> survivorJumpPlaces;
    platform::Ref<platform::Transform> disapearPlace;
    float applyPoseLength = 0.5f;
    platform::AnimationCurve applyPoseCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float startApplyIkAtProgress = 0.0f;
    float applyIkTime = 0.5f;
    platform::AnimationCurve applyIkCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float charJumpAnimationLength = 0.5f;
    platform::AnimationCurve charLerpPosCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    platform::AnimationCurve charJumpCurve = DefaultJumpCurve();
    float charJumpCurveMult = 1.0f;

    // Starts the jump of a saved survivor.
    void JumpToCar(const platform::Ref<platform::Transform>& survivor);

    // Keys (0, 0), (0.5, 1), (1, 0) with flat tangents.
    static platform::AnimationCurve DefaultJumpCurve();

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("disapearFX", disapearFX);
        f("survivorJumpPlaces", survivorJumpPlaces);
        f("disapearPlace", disapearPlace);
        f("applyPoseLength", applyPoseLength);
        f("applyPoseCurve", applyPoseCurve);
        f("startApplyIkAtProgress", startApplyIkAtProgress);
        f("applyIkTime", applyIkTime);
        f("applyIkCurve", applyIkCurve);
        f("charJumpAnimationLength", charJumpAnimationLength);
        f("charLerpPosCurve", charLerpPosCurve);
        f("charJumpCurve", charJumpCurve);
        f("charJumpCurveMult", charJumpCurveMult);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Land(const platform::Ref<platform::Transform>& survivor, int seatIndex);

    std::vector<std::shared_ptr<framework::AnimationTask>> jumps_;
    std::vector<std::unique_ptr<PoseApplier>> appliers_;
};

} // namespace rr::gameplay
