#pragma once

#include <cstdint>

namespace rr::framework {

class ValueComparator {
public:
    // True when `value` is not negative and lies in the half-open range between the bounds, whichever
    // bound comes first (lower included, upper excluded). Equal bounds give false.
    static constexpr bool IsInIndexRange(std::int32_t value, std::int32_t from, std::int32_t to) {
        if (value < 0) return false;
        if (from <= value && value < to) return true;
        return to <= value && value < from;
    }

    // The same with the range's x as `from` and its y as `to` (an integer 2D vector).
    template <class Range>
    requires requires(const Range& r) {
        static_cast<std::int32_t>(r.x);
        static_cast<std::int32_t>(r.y);
    }
    static constexpr bool IsInIndexRange(std::int32_t value, const Range& range) {
        return IsInIndexRange(value, static_cast<std::int32_t>(range.x), static_cast<std::int32_t>(range.y));
    }
};

} // namespace rr::framework
