#pragma once

#include "framework/particles/IVector3Curve.h"
#include "platform/core/Asset.h"
#include "platform/math/AnimationCurve.h"

namespace rr::framework {

// A path between two points: `globalCurve` warps progress into curve time, and each axis curve maps
// curve time to the blend from begin to end on that axis. The blend is not clamped, so axis curves
// leaving 0..1 overshoot the segment. Every curve starts as the straight line from (0, 0) to (1, 1).
class Vector3Curve final : public platform::Asset, public IVector3Curve {
    RR_ASSET(Vector3Curve)

public:
    Vector3Curve();

    platform::AnimationCurve globalCurve;
    platform::AnimationCurve XCurve;
    platform::AnimationCurve YCurve;
    platform::AnimationCurve ZCurve;

    platform::Vector3 Evaluate(const platform::Vector3& beginPosition, const platform::Vector3& endPosition,
                               float progress) const override;

    void DeclareFields(platform::FieldVisitor& f) override;
};

} // namespace rr::framework
