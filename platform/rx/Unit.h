#pragma once

namespace rr::platform::rx {

// The value of a stream that only says "it happened" (commands without a value, frame ticks).
struct Unit {
    constexpr bool operator==(const Unit&) const = default;
};

} // namespace rr::platform::rx
