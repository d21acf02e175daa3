#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace rr::game {

// Arithmetic on saved 32-bit counters: a damaged or long-lived profile can hold the maximum, and
// wrapping it would turn a count negative.
class SaturatingInt {
public:
    static constexpr std::int32_t Add(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(a) + b,
                                                                  std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    }
};

} // namespace rr::game
