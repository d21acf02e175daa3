#include "framework/logging/GameLog.h"

namespace rr::framework {

GameLogger& GameLog::Logger() {
    static GameLogger logger("GameLog");
    return logger;
}

} // namespace rr::framework
