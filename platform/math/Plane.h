#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

#include <optional>

namespace rr::platform {

// The plane Dot(normal, p) + distance == 0, with a unit normal.
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3& inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    Plane(const Vector3& inNormal, const Vector3& point)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, point)) {}
    // Through three points; clockwise seen from the front (left-handed), the normal faces the viewer.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
    // True on the side the normal points to.
    bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
    Vector3 ClosestPointOnPlane(const Vector3& p) const { return p - normal * GetDistanceToPoint(p); }

    // Distance along the ray to the plane when the ray meets it ahead of its origin; none when the ray
    // is parallel to the plane or the plane lies behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace rr::platform
