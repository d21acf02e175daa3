#pragma once

#include <cstdint>

namespace rr::game {

class TimeUtils {
public:
    // Whole UTC seconds since 1970-01-01.
    static std::int64_t GetEpoch();
};

} // namespace rr::game
