#pragma once

#include "game/state/GameState.h"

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

} // namespace rr::game
