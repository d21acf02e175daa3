#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace rr::gameplay {

// Random offsets for scene effects and screens, drawn from the game's shared random source.
struct RandomVector {
    // Each component uniform in [-size, size], drawn x, y, z in that order.
    static platform::Vector3 V3Box(platform::Vector3 boxSize);
    // A random direction scaled by a length uniform in [0, radius].
    static platform::Vector3 V3Radius(float radius);
    static platform::Vector2 V2Box(platform::Vector2 boxSize);
    static platform::Vector2 V2Radius(float radius);
};

} // namespace rr::gameplay
