/*
 * Finds day boundaries in a local zone by clearing the clock part of a civil time.
 */
#include "game/quests/DateTimeUtils.h"

#include "framework/utils/DateTimeExtensions.h"

namespace rr::game {

platform::CivilTime DateTimeUtils::GetCurrentDayStart(const platform::CivilTime& date) {
    auto start = date;
    start.second = 0;
    start.minute = 0;
    start.hour = 0;
    return start;
}

std::int64_t DateTimeUtils::NextLocalMidnight(std::int64_t unixSeconds, int utcOffsetSeconds) {
    constexpr std::int64_t kDay = 24 * 60 * 60;
    const auto local = platform::Application::ToCivil(unixSeconds * 1000, utcOffsetSeconds);
    // With offset 3600, 82800 is exactly local midnight, so the result is 82800 + 86400 = 169200.
    return framework::DateTimeExtensions::ToUnixTimestamp64(GetCurrentDayStart(local)) + kDay;
}

} // namespace rr::game
