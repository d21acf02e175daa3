/*
 * Lets a state machine wait for an in-level state request. The action subscribes to the bus on
 * entering its state, compares each request with its parameter, and unsubscribes on leaving, so
 * requests made outside that time are missed.
 */
#include "gameplay/level/GameplayStateEvent.h"

#include "gameplay/level/LevelMessages.h"
#include "platform/fsm/FsmActionRegistry.h"
#include "platform/fsm/FsmEnumType.h"
#include "platform/rx/MessageBroker.h"

#include <string>
#include <vector>

namespace rr::gameplay {
namespace {

const platform::fsm::FsmEnumTypePtr& GameplayStateFsmEnum() {
    static const platform::fsm::FsmEnumTypePtr type = [] {
        std::vector<platform::fsm::FsmEnumType::Entry> entries;
        // The loop needs the values to run without gaps from 0 to FinishPoint, now 6. A state
        // added after it would be left out, and a gap would be listed as "Unknown".
        for (std::int32_t v = 0; v <= static_cast<std::int32_t>(GameplayState::FinishPoint); ++v)
            entries.emplace_back(std::string(ToString(static_cast<GameplayState>(v))), v);
        return platform::fsm::FsmEnumType::Register("GameplayState", std::move(entries));
    }();
    return type;
}

} // namespace

GameplayStateEvent::GameplayStateEvent() : gameplayState(GameplayStateFsmEnum()) {}

void GameplayStateEvent::Register() {
    static const bool registered = [] {
        platform::fsm::FsmActionRegistry::Register<GameplayStateEvent>("GameplayStateEvent");
        return true;
    }();
    (void)registered;
}

void GameplayStateEvent::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("gameplayState", gameplayState);
    p.Param("sendEvent", sendEvent);
}

void GameplayStateEvent::OnEnter() {
    subscription_ = platform::rx::MessageBroker::Default().Receive<ActivateGameplayStateMessage>().Subscribe(
        [this](const ActivateGameplayStateMessage& m) {
            // The parameter is read when a request arrives, not when the state is entered.
            if (m.GameplayState == gameplayState.As<GameplayState>()) FsmAction::SendEvent(sendEvent);
        });
}

void GameplayStateEvent::OnExit() {
    // The member is emptied before disposal, so a repeated exit, or one without an entry, does
    // nothing.
    if (auto subscription = std::exchange(subscription_, nullptr)) subscription->Dispose();
}

} // namespace rr::gameplay
