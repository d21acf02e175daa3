/*
 * Answers the time of day from a replaceable source held in a function-local static, and falls
 * back to the system clock while that source is empty.
 */
#include "framework/logging/LogClock.h"

#include <ctime>
#include <utility>

namespace rr::framework {
namespace {

LogClock::Source& CurrentSource() {
    static LogClock::Source source;
    return source;
}

std::chrono::seconds SystemLocalTimeOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // 01:02:03 gives 3600 + 120 + 3 = 3723.
    return std::chrono::seconds(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

} // namespace

std::chrono::seconds LogClock::LocalTimeOfDay() {
    const auto& source = CurrentSource();
    return source ? source() : SystemLocalTimeOfDay();
}

LogClock::Source LogClock::SetSource(Source source) {
    return std::exchange(CurrentSource(), std::move(source));
}

} // namespace rr::framework
