/*
 * Computes a task's current point from its progress, through the curve if one is set.
 */
#include "framework/particles/CurveVector3.h"

#include <utility>

namespace rr::framework {

CurveVector3::CurveVector3(std::shared_ptr<IVector3Curve> curve, const platform::Vector3& begin,
                           const platform::Vector3& end, float length)
    : AnimationTask(length), curveSettings(std::move(curve)), beginPosition(begin), endPosition(end) {}

platform::Vector3 CurveVector3::value() const {
    if (curveSettings) return curveSettings->Evaluate(beginPosition, endPosition, progress());
    // Going from x = 0 to x = 10, progress 0.25 gives 2.5.
    return beginPosition + (endPosition - beginPosition) * progress();
}

} // namespace rr::framework
