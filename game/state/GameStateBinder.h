#pragma once

#include "framework/gamesystem/IBinder.h"
#include "game/state/IGameStateController.h"

#include <memory>

namespace rr::game {

// A completed level switches to Menu; an ActivateGameStateMessage requests its state.
class GameStateBinder final : public framework::IBinder {
public:
    explicit GameStateBinder(std::shared_ptr<IGameStateController> gameState);

    void Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) override;

private:
    std::shared_ptr<IGameStateController> gameState;
};

} // namespace rr::game
