#pragma once

#include <chrono>
#include <functional>

namespace rr::framework {

// The local time of day stamped on runtime log lines. Replaceable so tests can pin it.
class LogClock {
public:
    using Source = std::function<std::chrono::seconds()>;

    // Seconds since local midnight, in [0, 86400).
    static std::chrono::seconds LocalTimeOfDay();
    // Replaces the source and returns the previous one; an empty source restores the system clock.
    static Source SetSource(Source source);
};

} // namespace rr::framework
