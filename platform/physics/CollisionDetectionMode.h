#pragma once

#include <cstdint>

namespace rr::platform {

// Continuous modes sweep fast bodies so they do not tunnel through thin colliders.
enum class CollisionDetectionMode : std::int32_t {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3,
};

} // namespace rr::platform
