#pragma once

#include "framework/gamesystem/IGameController.h"
#include "game/state/GameState.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace rr::game {

// The coarse game state and requests to change it.
class IGameStateController : public framework::IGameController {
public:
    virtual const platform::rx::IReadOnlyReactiveProperty<GameState>& State() const = 0;
    // Runs the requested state's handler; a different answer is requested in turn.
    virtual void SetState(GameState stateType) = 0;
};

} // namespace rr::game
