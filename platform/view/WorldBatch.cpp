/*
 * Turns boxes, spheres, capsules, quads, billboards and line segments into plain vertex lists,
 * three vertices to a triangle and two to a line, with no index buffer. Shapes and quads go
 * through AddTriangle, which gives each triangle one normal; billboards and lines write their
 * vertices directly with a zero normal. Spheres and capsules are placed from one shared unit
 * sphere. Vertices pile up in call order until Clear.
 */
#include "platform/view/WorldBatch.h"

#include <array>
#include <cmath>
#include <numbers>

namespace rr::platform::view {
namespace {

constexpr int kRings = 6;
constexpr int kSegments = 10;

// A unit sphere as triangles (three points each), made once.
const std::vector<Vector3>& UnitSphere() {
    static const std::vector<Vector3> points = [] {
        std::vector<Vector3> out;
        const auto at = [](int ring, int segment) {
            const float theta = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
            const float phi = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / kSegments;
            return Vector3{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
        };
        for (int r = 0; r < kRings; ++r)
            for (int s = 0; s < kSegments; ++s) {
                // a and d lie on the upper ring, b and c on the lower. At the top pole a and d
                // coincide, at the bottom pole b and c do, so the ring tests drop the triangle
                // without area there. That leaves 6 * 10 * 2 - 20 = 100 triangles.
                const Vector3 a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
                if (r > 0) out.insert(out.end(), {a, b, d});
                if (r < kRings - 1) out.insert(out.end(), {d, b, c});
            }
        return out;
    }();
    return points;
}

// Two triangles per face. A corner's number is a bit pattern: 4 means +x, 2 means +y, 1 means +z,
// so corner 5 is +x, -y, +z. AddShape must build its corners in the same order.
constexpr std::array<int, 36> kBoxCorners = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                             2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};

float Axis(const Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 2 ? v.z : v.y;
}

} // namespace

void WorldBatch::Clear() {
    triangles_.clear();
    lines_.clear();
}

void WorldBatch::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color) {
    // Computed from the points as already placed, so uneven scaling in a shape's matrix needs no
    // separate normal transform.
    const Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
    triangles_.push_back({a, normal, color});
    triangles_.push_back({b, normal, color});
    triangles_.push_back({c, normal, color});
}

void WorldBatch::AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& color) {
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
}

void WorldBatch::AddBillboard(const Vector3& centre, float size, const Vector3& right, const Vector3& up,
                              const Color& color) {
    const Vector3 r = right * (size * 0.5f), u = up * (size * 0.5f);
    const Vector3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
    for (int i : {0, 1, 2, 0, 2, 3})
        triangles_.push_back({corners[i], Vector3::zero(), color});
}

void WorldBatch::AddLine(const Vector3& a, const Vector3& b, const Color& from, const Color& to) {
    lines_.push_back({a, Vector3::zero(), from});
    lines_.push_back({b, Vector3::zero(), to});
}

void WorldBatch::AddShape(Shape shape, const Matrix4x4& toWorld, const Bounds& local, const Color& color, int axis) {
    const Vector3 c = local.center, e = local.extents;
    if (shape == Shape::Box) {
        Vector3 corners[8];
        for (int i = 0; i < 8; ++i)
            corners[i] = toWorld.MultiplyPoint3x4(
                {c.x + ((i & 4) ? e.x : -e.x), c.y + ((i & 2) ? e.y : -e.y), c.z + ((i & 1) ? e.z : -e.z)});
        for (std::size_t i = 0; i < kBoxCorners.size(); i += 3)
            AddTriangle(corners[kBoxCorners[i]], corners[kBoxCorners[i + 1]], corners[kBoxCorners[i + 2]], color);
        return;
    }
    // A capsule's ends are half spheres of the smaller extent; the middle stretches between them.
    const float radius = shape == Shape::Sphere ? 1.0f
                                                : std::min(axis == 0 ? e.y : e.x, axis == 2 ? e.y : e.z);
    // Extents (0.5, 1, 0.5) along y give radius 0.5 and half 0.5, so the tip lands at 1.
    const float half = shape == Shape::Sphere ? 0.0f : std::max(0.0f, Axis(e, axis) - radius);
    // For a capsule, upper points move up by half and the others down, so the triangles joining
    // both groups form the middle.
    const auto place = [&](Vector3 p) {
        if (shape == Shape::Sphere) return toWorld.MultiplyPoint3x4({c.x + p.x * e.x, c.y + p.y * e.y, c.z + p.z * e.z});
        // The unit sphere's y is the capsule's axis.
        const float along = p.y * radius + (p.y >= 0.0f ? half : -half);
        Vector3 q{p.x * radius, along, p.z * radius};
        if (axis == 0) q = {along, p.x * radius, p.z * radius};
        if (axis == 2) q = {p.x * radius, p.z * radius, along};
        return toWorld.MultiplyPoint3x4(c + q);
    };
    const auto& sphere = UnitSphere();
    for (std::size_t i = 0; i + 2 < sphere.size(); i += 3)
        AddTriangle(place(sphere[i]), place(sphere[i + 1]), place(sphere[i + 2]), color);
}

} // namespace rr::platform::view
