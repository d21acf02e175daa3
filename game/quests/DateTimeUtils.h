#pragma once

#include "platform/core/Application.h"

#include <cstdint>

namespace rr::game {

class DateTimeUtils {
public:
    // The start of the local day of `date`, in the same zone; fractions of a second remain.
    static platform::CivilTime GetCurrentDayStart(const platform::CivilTime& date);
    // The first local midnight after `unixSeconds` (one exactly at midnight gives the next one), as
    // Unix seconds, for a zone `utcOffsetSeconds` ahead of UTC.
    static std::int64_t NextLocalMidnight(std::int64_t unixSeconds, int utcOffsetSeconds);
};

} // namespace rr::game
