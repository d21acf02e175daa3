/*
 * Requests the configured state from the game state controller, either on demand or through a
 * routine begun at scene start that retries until a game manager exists.
 */
#include "game/state/GameStateTrigger.h"

#include "game/IGameManager.h"
#include "game/state/IGameStateController.h"
#include "platform/core/Log.h"

namespace rr::game {

void GameStateTrigger::ChangeState(GameState /*gameState*/) {
    TryRequest();
}

void GameStateTrigger::Start() {
    if (!applyOnStart) return;
    bool waited = false;
    // The flag lives in the mutable lambda, so it survives between steps. With a delay of 2 the
    // first step waits two seconds and the second makes the request; with 0 the first step makes
    // it at once.
    StartRoutine([this, waited]() mutable -> platform::RoutineYield {
        if (!waited) {
            waited = true;
            if (delay > 0.0f) return platform::RoutineYield::Seconds(delay);
        }
        return TryRequest() ? platform::RoutineYield::Done() : platform::RoutineYield::NextFrame();
    });
}

bool GameStateTrigger::TryRequest() {
    const auto manager = IGameManager::Instance();
    if (!manager) {
        platform::Log::Error("GameManager is NULL");
        return false;
    }
    if (const auto controller = manager->GameStateController()) {
        controller->SetState(state);
    } else {
        platform::Log::Error("GameStateTrigger: the game manager has no game state controller");
    }
    // True even without a controller: only a missing manager is worth another try.
    return true;
}

} // namespace rr::game
