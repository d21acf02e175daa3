/*
 * Turns log calls into lines of the engine's log: errors are written whatever Enabled says,
 * runtime lines only while it is set.
 */
#include "framework/logging/GameLogger.h"

#include "framework/utils/IntToStringConverter.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace rr::framework {

void GameLogger::Log(std::string_view, const Source&) {}

void GameLogger::LogError(std::string_view message, const Source&) {
    platform::Log::Error(message);
}

void GameLogger::LogError(const std::exception& message, const Source&) {
    platform::Log::Error(message.what());
}

// The format string is known only at run time, so a mismatch surfaces as an exception, caught here
// to keep error reporting from failing itself.
void GameLogger::VLogErrorFormat(std::string_view message, fmt::format_args args) {
    std::string line;
    try {
        line = fmt::vformat(message, args);
    } catch (const fmt::format_error&) {
        // A template that does not match its arguments still reports what it was about.
        line.assign(message);
    }
    platform::Log::Error(line);
}

std::string GameLogger::LogPrefix() const {
    return fmt::format("[{0} #{1}]:", Name, IntToStringConverter::ToStringFromCache(_counter));
}

void GameLogger::LogRuntime(std::string_view message, const Source&) {
    // Tested before the clock is read or anything is formatted, so a disabled logger does no
    // further work.
    if (!Enabled) return;
    const platform::CivilTime now = platform::Application::LocalNow();
    // Padded to two digits each: 9, 5 and 3 give "09:05:03".
    const auto timeOfDay = fmt::format("{:02}:{:02}:{:02}", now.hour, now.minute, now.second);
    platform::Log::Info(fmt::format("{0} :{1} {2}", timeOfDay, LogPrefix(), message));
}

} // namespace rr::framework
