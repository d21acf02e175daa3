#pragma once

#include "game/levels/LevelInfoModel.h"

#include <memory>

namespace rr::game {

// Published on the message bus after a level was completed.
struct LevelEndInfoMessage {
    std::shared_ptr<const ILevelInfoData> levelData;
};

} // namespace rr::game
