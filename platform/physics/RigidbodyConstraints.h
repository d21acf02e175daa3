/*
 * Bit flags for frozen axes, with constexpr operators that combine and test them through the
 * underlying integer.
 */
#pragma once

#include <cstdint>

namespace rr::platform {

// Per-axis freezes of a body's motion, in world axes. Values are bit flags and combine with |.
enum class RigidbodyConstraints : std::int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    // The combined values are the unions of the axis bits: 2 + 4 + 8 = 14, 16 + 32 + 64 = 112.
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// True when any bit is shared, not all: FreezePositionX tested against FreezePosition gives 2 & 14
// = 2, so true. Testing for None is always false.
constexpr bool HasFlag(RigidbodyConstraints value, RigidbodyConstraints flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace rr::platform
