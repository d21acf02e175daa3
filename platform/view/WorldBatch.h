#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace rr::platform::view {

// One vertex of the world's geometry: a zero normal draws unlit (lines, particles).
struct WorldVertex {
    Vector3 position;
    Vector3 normal;
    Color color;
};

// The world's geometry of one frame, in world space: flat-shaded triangles and lines. Its buffers
// are cleared, never shrunk, so steady frames allocate nothing.
class WorldBatch {
public:
    enum class Shape { Box, Sphere, Capsule };

    void Clear();
    // A shape filling `local` (a box in the space of `toWorld`); a capsule lies along `axis`
    // (0 x, 1 y, 2 z).
    void AddShape(Shape shape, const Matrix4x4& toWorld, const Bounds& local, const Color& color, int axis = 1);
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color);
    // Corners in order around the quad.
    void AddQuad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& color);
    // A square facing the viewer, unlit.
    void AddBillboard(const Vector3& centre, float size, const Vector3& right, const Vector3& up, const Color& color);
    void AddLine(const Vector3& a, const Vector3& b, const Color& from, const Color& to);

    const std::vector<WorldVertex>& triangles() const { return triangles_; }
    const std::vector<WorldVertex>& lines() const { return lines_; }

private:
    std::vector<WorldVertex> triangles_;
    std::vector<WorldVertex> lines_;
};

} // namespace rr::platform::view
