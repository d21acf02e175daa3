#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace rr::test {

// Captures every log line while alive and restores the previous sink afterwards.
class LogCapture {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // True when some line of the level (any level when omitted) contains `fragment`.
    bool Contains(std::string_view fragment) const;
    bool Contains(platform::LogLevel level, std::string_view fragment) const;
    std::size_t Count(platform::LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    platform::Log::Sink previous_;
    platform::LogLevel previousLevel_;
};

} // namespace rr::test
