/*
 * Samples a Bézier curve into a line renderer. Start sizes the vertex buffer, fixes the kind of
 * curve and draws once; Update then redraws from the current point positions, so moving a control
 * point bends the line. Each draw method reads its points once and hands Sample a function of t.
 */
#include "gameplay/utility/LineBezier.h"

#include <algorithm>

namespace rr::gameplay {

using platform::Vector3;

namespace {

// An unset or destroyed point counts as the world origin, so the curve is still drawn.
Vector3 At(const platform::Ref<platform::Transform>& point) {
    const auto* t = point.get();
    return t ? t->position() : Vector3::zero();
}

} // namespace

void LineBezier::Start() {
    // A negative count becomes 0; the empty buffer then makes Sample return before it divides by
    // the count.
    const auto count = static_cast<std::size_t>(std::max(numPoints, 0));
    positions_.assign(count, Vector3::zero());
    if (auto* line = lineRenderer.get()) line->SetPositionCount(static_cast<int>(count));
    // Tested from the highest point down, without checking the lower ones: with `point3` set and
    // `point2` missing the curve is cubic and uses the origin for `point2`.
    mode_ = point3 ? Mode::Cubic : point2 ? Mode::Quadratic : point1 ? Mode::Linear : Mode::None;
    Draw();
}

void LineBezier::Update() {
    Draw();
}

void LineBezier::Draw() {
    switch (mode_) {
    case Mode::Linear: DrawLinearCurve(); break;
    case Mode::Quadratic: DrawQuadraticCurve(); break;
    case Mode::Cubic: DrawCubicCurve(); break;
    case Mode::None: break;
    }
}

template <class Curve>
void LineBezier::Sample(Curve curve) {
    auto* line = lineRenderer.get();
    if (!line || positions_.empty()) return;
    // With 25 vertices t runs 0.04, 0.08 and so on up to 1.
    const auto count = positions_.size();
    // The first vertex lies one step past the start, the last on the end point.
    for (std::size_t k = 1; k <= count; ++k)
        positions_[k - 1] = curve(static_cast<float>(k) / static_cast<float>(count));
    line->SetPositions(positions_);
}

void LineBezier::DrawLinearCurve() {
    const Vector3 p0 = At(point0), p1 = At(point1);
    Sample([&](float t) { return CalculateLinearBezierPoint(t, p0, p1); });
}

void LineBezier::DrawQuadraticCurve() {
    const Vector3 p0 = At(point0), p1 = At(point1), p2 = At(point2);
    Sample([&](float t) { return CalculateQuadraticBezierPoint(t, p0, p1, p2); });
}

void LineBezier::DrawCubicCurve() {
    const Vector3 p0 = At(point0), p1 = At(point1), p2 = At(point2), p3 = At(point3);
    Sample([&](float t) { return CalculateCubicBezierPoint(t, p0, p1, p2, p3); });
}

Vector3 LineBezier::CalculateLinearBezierPoint(float t, Vector3 p0, Vector3 p1) {
    return p0 + (p1 - p0) * t;
}

// The three weights sum to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
Vector3 LineBezier::CalculateQuadraticBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

// At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125, so the inner points pull three times
// as hard as the ends.
Vector3 LineBezier::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

} // namespace rr::gameplay
