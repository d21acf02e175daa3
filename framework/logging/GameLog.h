#pragma once

#include "framework/logging/GameLogger.h"

#include <exception>
#include <string_view>

namespace rr::framework {

// The logging facade every part of the game calls; one shared logger named "GameLog".
class GameLog {
public:
    static GameLogger& Logger();

    static void LogError(std::string_view message) { Logger().LogError(message); }
    static void LogError(const std::exception& message) { Logger().LogError(message); }
    template <class... Args>
    static void LogErrorFormat(std::string_view message, const Args&... args) {
        Logger().LogErrorFormat(message, args...);
    }
    static void LogRuntime(std::string_view message) { Logger().LogRuntime(message); }
};

} // namespace rr::framework
