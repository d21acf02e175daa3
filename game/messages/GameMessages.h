#pragma once

#include "game/profile/VehicleUpgradeModel.h"
#include "game/state/GameState.h"

#include <cstdint>

namespace rr::game {

// Published once per completed level by the level-complete screen (and by the level on its end).
struct LevelCompleteMessage {
    // The player doubled the level rewards with a rewarded advertisement.
    bool doubleRewardActivated = false;
};

// A request to switch the game state.
struct ActivateGameStateMessage {
    GameState State = GameState::Initialize;
};

// Published by the composition root for every applied part-upgrade step; `Level` counts from 1.
struct VehicleItemUpgradeMessage {
    std::int32_t VehicleID = 0;
    VehicleItemType UpgradeType = VehicleItemType::Engine;
    std::int32_t Level = 0;
    std::int32_t Step = 0;
};

} // namespace rr::game
