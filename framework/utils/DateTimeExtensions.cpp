/*
 * Turns a civil time with its own zone offset into Unix seconds. The 64-bit method does the
 * calendar arithmetic, and the 32-bit one narrows its result.
 */
#include "framework/utils/DateTimeExtensions.h"

#include "framework/logging/GameLog.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <limits>

namespace rr::framework {

std::int64_t DateTimeExtensions::ToUnixTimestamp64(const platform::CivilTime& date) {
    using namespace std::chrono;
    const year_month_day ymd{year(date.year), month(static_cast<unsigned>(date.month)),
                             day(static_cast<unsigned>(date.day))};
    // The sign tests come first because the casts to unsigned could wrap a negative month or day
    // into a valid one.
    if (date.month < 1 || date.day < 1 || !ymd.ok()) {
        GameLog::LogError(fmt::format("Invalid date {}-{}-{}", date.year, date.month, date.day));
        return 0;
    }
    const std::int64_t days = sys_days(ymd).time_since_epoch().count();
    // Subtracting the offset gives UTC: 1970-01-02 00:00 at +3600 is 86,400,000 - 3,600,000 ms, so
    // 82800 seconds.
    const std::int64_t milliseconds = ((days * 24 + date.hour) * 60 + date.minute) * 60'000 +
                                      std::int64_t{date.second} * 1000 + date.millisecond -
                                      std::int64_t{date.utcOffsetSeconds} * 1000;
    // Division in C++ truncates toward zero, as the timestamp does before 1970 too.
    return milliseconds / 1000;
}

std::int32_t DateTimeExtensions::ToUnixTimestamp(const platform::CivilTime& date) {
    const std::int64_t seconds = ToUnixTimestamp64(date);
    // Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace rr::framework
