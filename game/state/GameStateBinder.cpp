/*
 * Turns two broker messages into state requests on the game state controller. Both subscriptions
 * are attached to the lifetime given to Bind.
 */
#include "game/state/GameStateBinder.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "game/messages/GameMessages.h"
#include "platform/rx/MessageBroker.h"

namespace rr::game {

using framework::RxLifetimeExtension;
using platform::rx::MessageBroker;

GameStateBinder::GameStateBinder(std::shared_ptr<IGameStateController> gameState)
    : gameState(std::move(gameState)) {}

void GameStateBinder::Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    // The handlers capture this copy and not the binder, so they stay valid even if the binder is
    // destroyed before the lifetime ends.
    auto state = gameState;
    RxLifetimeExtension::AddTo(
        MessageBroker::Default().Receive<LevelCompleteMessage>().Subscribe(
            [state](const LevelCompleteMessage&) { state->SetState(GameState::Menu); }),
        lifeTime);
    RxLifetimeExtension::AddTo(
        MessageBroker::Default().Receive<ActivateGameStateMessage>().Subscribe(
            [state](const ActivateGameStateMessage& message) { state->SetState(message.State); }),
        lifeTime);
}

} // namespace rr::game
