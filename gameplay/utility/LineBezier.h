/*
 * Splits curve drawing into three layers: static formulas for a single point, draw methods that
 * bind them to the control points, and a private sampler that fills the shared vertex buffer. The
 * per-frame path goes through the stored mode, while a direct call to a draw method bypasses it.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/render/LineRenderer.h"

#include <cstdint>
#include <vector>

namespace rr::gameplay {

// Draws a linear, quadratic or cubic Bézier curve through its control points into a line renderer,
// every frame; the highest control point present at start picks the kind.
class LineBezier : public platform::Behaviour {
    RR_COMPONENT(LineBezier)

public:
    // None means that none of `point1` to `point3` was set at start; nothing is drawn then.
    enum class Mode { None, Linear, Quadratic, Cubic };

    platform::Ref<platform::LineRenderer> lineRenderer;
    platform::Ref<platform::Transform> point0;
    platform::Ref<platform::Transform> point1;
    platform::Ref<platform::Transform> point2;
    platform::Ref<platform::Transform> point3;
    // Read at start only: it sizes both the buffer and the renderer, so a later change has no
    // effect on either.
    std::int32_t numPoints = 25;

    // Matches the default `numPoints`, so the buffer is not empty before Start resizes it.
    LineBezier() : positions_(25) {}

    Mode mode() const { return mode_; }

    void DrawLinearCurve();
    void DrawQuadraticCurve();
    void DrawCubicCurve();
    // These three use no member state and do not clamp t; 0 gives the first point and 1 the last.
    static platform::Vector3 CalculateLinearBezierPoint(float t, platform::Vector3 p0, platform::Vector3 p1);
    static platform::Vector3 CalculateQuadraticBezierPoint(float t, platform::Vector3 p0, platform::Vector3 p1,
                                                           platform::Vector3 p2);
    static platform::Vector3 CalculateCubicBezierPoint(float t, platform::Vector3 p0, platform::Vector3 p1,
                                                       platform::Vector3 p2, platform::Vector3 p3);

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("lineRenderer", lineRenderer);
        f("point0", point0);
        f("point1", point1);
        f("point2", point2);
        f("point3", point3);
        f("numPoints", numPoints);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void Draw();
    template <class Curve>
    void Sample(Curve curve);

    // Kept between frames, so redrawing needs no new allocation.
    std::vector<platform::Vector3> positions_;
    // Derived in Start, hence absent from DeclareFields.
    Mode mode_ = Mode::None;
};

} // namespace rr::gameplay
