/*
 * Forwards each call to the one logger that Logger() returns, so lines from anywhere share its
 * Enabled flag and prefix.
 */
#pragma once

#include "framework/logging/GameLogger.h"

#include <exception>
#include <string_view>

namespace rr::framework {

// The logging facade every part of the game calls; one shared logger named "GameLog".
class GameLog {
public:
    // Built on first use; that first call also registers the reset hook that sets Enabled back to
    // true.
    static GameLogger& Logger();

    using Source = IGameLogger::Source;

    static void LogError(std::string_view message, const Source& source = {}) {
        Logger().LogError(message, source);
    }
    static void LogError(const std::exception& message, const Source& source = {}) {
        Logger().LogError(message, source);
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view message, const Args&... args) {
        Logger().LogErrorFormat(message, args...);
    }
    static void LogRuntime(std::string_view message, const Source& source = {}) {
        Logger().LogRuntime(message, source);
    }
};

} // namespace rr::framework
