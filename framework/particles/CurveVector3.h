#pragma once

#include "framework/animation/AnimationTask.h"
#include "framework/particles/IVector3Curve.h"
#include "platform/math/Vector3.h"

#include <memory>

namespace rr::framework {

// An animation task whose value is a point on a curve from `beginPosition` to `endPosition` at the
// task's progress. Without a curve it moves in a straight line.
class CurveVector3 : public AnimationTask {
public:
    CurveVector3(std::shared_ptr<IVector3Curve> curveSettings, const platform::Vector3& beginPosition,
                 const platform::Vector3& endPosition, float length);

    std::shared_ptr<IVector3Curve> curveSettings;
    platform::Vector3 beginPosition;
    platform::Vector3 endPosition;

    platform::Vector3 value() const;
};

} // namespace rr::framework
