#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace rr::platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3 };

std::string_view ToString(LogLevel level);

// The engine's log. Thread-safe. Lines go to the current sink (stderr by default); tests replace
// the sink through LogCapture. Lines below the minimum level are dropped before formatting.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // An exception caught at a dispatch point; `context` names who threw (a component, a routine).
    static void Exception(const std::exception& e, std::string_view context = {});
    static void Exception(std::string_view what, std::string_view context = {});

    static void Write(LogLevel level, std::string_view message);

    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    // Replaces the sink and returns the previous one; an empty sink restores stderr.
    static Sink SetSink(Sink sink);
};

} // namespace rr::platform
