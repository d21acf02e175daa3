#pragma once

#include "framework/animation/AnimationTask.h"
#include "gameplay/poses/PoseInfo.h"
#include "platform/math/AnimationCurve.h"

#include <memory>
#include <vector>

namespace rr::gameplay {

// Brings a character into a pose, at once or blended over time, and then blends its solvers in so
// the hands and feet reach the pose's targets. Holds the tasks it plays: keep the applier as long as
// the blend should run.
class PoseApplier {
public:
    explicit PoseApplier(platform::Ref<platform::Transform> self) : self(std::move(self)) {}
    PoseApplier(const PoseApplier&) = delete;
    PoseApplier& operator=(const PoseApplier&) = delete;

    void SetPoseImmediately(const PoseInfo& pose);
    // startLerpIkAtProgress below 0 blends no solvers.
    void SetPoseSmooth(const PoseInfo& pose, float lerpTransformsLength,
                       const platform::AnimationCurve& lerpTransformsCurve, float startLerpIkAtProgress,
                       float lerpIkLength, const platform::AnimationCurve& lerpIkCurve);
    void LerpIK(const PoseInfo& pose, float animationLength, const platform::AnimationCurve& animationCurve);

    // The character it poses.
    platform::Ref<platform::Transform> self;

private:
    struct Blend;
    void DropFinished();

    std::vector<std::shared_ptr<Blend>> blends_;
    std::vector<std::shared_ptr<framework::AnimationTask>> ikTasks_;
};

} // namespace rr::gameplay
