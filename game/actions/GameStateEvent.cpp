/*
 * Subscribes to the game state on entering, sends the event on each matching value, and drops the
 * subscription on exit.
 */
#include "game/actions/GameStateEvent.h"

#include "framework/logging/GameLog.h"
#include "game/IGameManager.h"
#include "game/actions/GameFsmEnums.h"
#include "game/state/IGameStateController.h"

namespace rr::game {

GameStateEvent::GameStateEvent() : gameState(GameStateFsmEnum()) {}

void GameStateEvent::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("gameState", gameState);
    p.Param("sendEvent", sendEvent);
}

void GameStateEvent::OnEnter() {
    auto manager = IGameManager::Instance();
    auto states = manager ? manager->GameStateController() : nullptr;
    if (!states) {
        framework::GameLog::LogError("GameStateEvent: no game state service; the event never comes");
        return;
    }
    // The callback captures this, so the subscription must not outlive the action; OnExit ends it.
    subscription_ = states->State().Subscribe([this](GameState state) {
        if (state == gameState.As<GameState>()) FsmAction::SendEvent(sendEvent);
    });
}

void GameStateEvent::OnExit() {
    // The member is emptied before Dispose, so a repeated exit, or one after an entry that found
    // no service, does nothing.
    if (auto subscription = std::exchange(subscription_, nullptr)) subscription->Dispose();
}

} // namespace rr::game
