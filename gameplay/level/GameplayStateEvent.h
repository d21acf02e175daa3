#pragma once

#include "platform/fsm/FsmAction.h"
#include "platform/fsm/FsmParam.h"
#include "platform/rx/IDisposable.h"

namespace rr::gameplay {

// While its state is active, sends `sendEvent` to its machine for every request of the in-level
// state `gameplayState` (the finish, say, which the level controller turns into no event). It never
// finishes.
class GameplayStateEvent final : public platform::fsm::FsmAction {
public:
    GameplayStateEvent();
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;
    void OnExit() override;

    platform::fsm::EnumParam gameplayState;
    platform::fsm::EventParam sendEvent;

    // Registers the action and its "GameplayState" enumeration. Idempotent.
    static void Register();

private:
    platform::rx::DisposablePtr subscription_;
};

} // namespace rr::gameplay
