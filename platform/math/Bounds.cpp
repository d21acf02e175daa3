/*
 * Builds, grows and queries boxes through their corners. Changes pass through SetMinMax, which
 * turns corners back into the stored centre and half-size, while the queries derive the corners
 * afresh.
 */
#include "platform/math/Bounds.h"

#include <cmath>

namespace rr::platform {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // Extents come first because the centre is found from them: 2 to 6 gives extents 2 and centre
    // 4.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    // Both corners are computed from the old box before SetMinMax overwrites it.
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 aLo = min(), aHi = max();
    const Vector3 bLo = other.min(), bHi = other.max();
    // Boxes overlap only if their ranges meet on all three axes; touching faces count.
    return aLo.x <= bHi.x && aHi.x >= bLo.x && aLo.y <= bHi.y && aHi.y >= bLo.y && aLo.z <= bHi.z &&
           aHi.z >= bLo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    // fmin/fmax rather than std::clamp: a box with negative extents must not be undefined behaviour.
    return {std::fmax(lo.x, std::fmin(point.x, hi.x)), std::fmax(lo.y, std::fmin(point.y, hi.y)),
            std::fmax(lo.z, std::fmin(point.z, hi.z))};
}

} // namespace rr::platform
