/*
 * Evaluates a path in two stages, first bending progress into a shared time, then blending each
 * axis by its own curve.
 */
#include "framework/particles/Vector3Curve.h"

namespace rr::framework {

Vector3Curve::Vector3Curve()
    : globalCurve(platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)),
      XCurve(platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)),
      YCurve(platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)),
      ZCurve(platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)) {}

platform::Vector3 Vector3Curve::Evaluate(const platform::Vector3& b, const platform::Vector3& e,
                                         float progress) const {
    // If this gives 0.5 and XCurve maps 0.5 to 1.2, a path from x = 10 to x = 20 is at 22.
    const float t = globalCurve.Evaluate(progress);
    return {b.x + (e.x - b.x) * XCurve.Evaluate(t), b.y + (e.y - b.y) * YCurve.Evaluate(t),
            b.z + (e.z - b.z) * ZCurve.Evaluate(t)};
}

void Vector3Curve::DeclareFields(platform::FieldVisitor& f) {
    Asset::DeclareFields(f);
    f("globalCurve", globalCurve);
    f("XCurve", XCurve);
    f("YCurve", YCurve);
    f("ZCurve", ZCurve);
}

} // namespace rr::framework
