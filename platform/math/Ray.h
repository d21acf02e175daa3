#pragma once

#include "platform/math/Vector3.h"

namespace rr::platform {

// A half-line; the direction is normalised on construction (a zero direction stays zero).
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace rr::platform
