#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"
#include "platform/rx/IDisposable.h"

namespace rr::game {

// While its state is active, sends `sendEvent` to its machine whenever the game state is (or
// becomes) `gameState`. It never finishes.
class GameStateEvent final : public platform::fsm::FsmAction {
public:
    GameStateEvent();
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    void OnExit() override;

    platform::fsm::EnumParam gameState;
    platform::fsm::EventParam sendEvent;

private:
    platform::rx::DisposablePtr subscription_;
};

} // namespace rr::game
