#pragma once

#include "framework/particles/IVector3Curve.h"
#include "framework/particles/Vector3Curve.h"
#include "platform/core/FieldVisitor.h"

#include <memory>

namespace rr::framework {

// Blends two paths with weights (0: `curve1`, 1: `curve2`), one for the time warp and one per axis,
// so objects launched together can take different paths. Copies share the two curves.
class Vector3CurveRandomized final : public IVector3Curve {
public:
    Vector3CurveRandomized();

    std::shared_ptr<Vector3Curve> curve1;
    std::shared_ptr<Vector3Curve> curve2;
    float globalCurveRValue = 0.5f;
    float xCurveRValue = 0.5f;
    float yCurveRValue = 0.5f;
    float zCurveRValue = 0.5f;

    platform::Vector3 Evaluate(const platform::Vector3& beginPosition, const platform::Vector3& endPosition,
                               float progress) const override;

    // A new blend over the same two curves with all four weights drawn afresh.
    std::shared_ptr<Vector3CurveRandomized> GetRandomizedCopy() const;
    // Draws a new weight in [0, 1] for each flag that is set.
    void RandomizeRValues(bool global, bool x, bool y, bool z);

    void DeclareFields(platform::FieldVisitor& f);
};

} // namespace rr::framework
