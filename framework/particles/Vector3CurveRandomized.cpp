/*
 * Mixes two curves into one path, using a separate weight for the shared time and for each axis.
 * Weight 0 follows the first curve and 1 the second, so redrawing the weights varies the path
 * while the curves stay the same.
 */
#include "framework/particles/Vector3CurveRandomized.h"

#include "platform/math/Random.h"

#include <algorithm>

namespace rr::framework {

namespace {

// From 0.2 to 0.6 at weight 0.25 gives 0.3. Only the weight is clamped, so curve values outside
// 0..1 still overshoot.
float Blend(float from, float to, float weight) {
    return from + (to - from) * std::clamp(weight, 0.0f, 1.0f);
}

// A missing curve reads as the straight line.
const Vector3Curve& Or(const std::shared_ptr<Vector3Curve>& curve) {
    // Static because callers keep the returned reference.
    static const Vector3Curve straight;
    return curve ? *curve : straight;
}

} // namespace

Vector3CurveRandomized::Vector3CurveRandomized()
    : curve1(std::make_shared<Vector3Curve>()), curve2(std::make_shared<Vector3Curve>()) {}

platform::Vector3 Vector3CurveRandomized::Evaluate(const platform::Vector3& b, const platform::Vector3& e,
                                                   float progress) const {
    const Vector3Curve& c1 = Or(curve1);
    const Vector3Curve& c2 = Or(curve2);
    // Time is blended first, and both curves' axes are then read at that same t.
    const float t =
        Blend(c1.globalCurve.Evaluate(progress), c2.globalCurve.Evaluate(progress), globalCurveRValue);
    const float wx = Blend(c1.XCurve.Evaluate(t), c2.XCurve.Evaluate(t), xCurveRValue);
    const float wy = Blend(c1.YCurve.Evaluate(t), c2.YCurve.Evaluate(t), yCurveRValue);
    const float wz = Blend(c1.ZCurve.Evaluate(t), c2.ZCurve.Evaluate(t), zCurveRValue);
    return {b.x + (e.x - b.x) * wx, b.y + (e.y - b.y) * wy, b.z + (e.z - b.z) * wz};
}

std::shared_ptr<Vector3CurveRandomized> Vector3CurveRandomized::GetRandomizedCopy() const {
    auto copy = std::make_shared<Vector3CurveRandomized>();
    // The curves are shared, not cloned: editing one affects this object and all its copies. Only
    // the weights belong to the copy.
    copy->curve1 = curve1;
    copy->curve2 = curve2;
    copy->RandomizeRValues(true, true, true, true);
    return copy;
}

void Vector3CurveRandomized::RandomizeRValues(bool global, bool x, bool y, bool z) {
    auto& random = platform::Random::Default();
    // A flag left false keeps that weight and consumes no random number.
    if (global) globalCurveRValue = random.Range(0.0f, 1.0f);
    if (x) xCurveRValue = random.Range(0.0f, 1.0f);
    if (y) yCurveRValue = random.Range(0.0f, 1.0f);
    if (z) zCurveRValue = random.Range(0.0f, 1.0f);
}

void Vector3CurveRandomized::DeclareFields(platform::FieldVisitor& f) {
    f("curve1", curve1);
    f("curve2", curve2);
    f("globalCurveRValue", globalCurveRValue);
    f("xCurveRValue", xCurveRValue);
    f("yCurveRValue", yCurveRValue);
    f("zCurveRValue", zCurveRValue);
}

} // namespace rr::framework
