/*
 * Measures how far along a ray a plane lies.
 */
#include "platform/math/Plane.h"

#include <cmath>

namespace rr::platform {

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float along = Vector3::Dot(ray.direction, normal);
    if (std::fabs(along) < 1e-6f) return std::nullopt;
    const float enter = -GetDistanceToPoint(ray.origin) / along;
    // Written as a negation to reject NaN too; an origin on the plane also gives none.
    if (!(enter > 0.0f)) return std::nullopt;
    return enter;
}

} // namespace rr::platform
