#include "framework/logging/GameLog.h"

#include "platform/core/Engine.h"

namespace rr::framework {

GameLogger& GameLog::Logger() {
    static GameLogger logger("GameLog");
    // A clean world starts with runtime lines on again.
    static const platform::HookId resetHook = platform::Engine::AddResetHook([] { logger.Enabled = true; });
    (void)resetHook;
    return logger;
}

} // namespace rr::framework
