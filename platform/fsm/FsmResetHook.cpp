/*
 * Adds one Engine reset hook on the first call; the function-local static makes later calls, even
 * concurrent ones, do nothing more.
 */
#include "platform/fsm/FsmResetHook.h"

#include "platform/core/Engine.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/GlobalVariables.h"

namespace rr::platform::fsm {

void EnsureFsmResetHook() {
    static const bool hooked = [] {
        Engine::AddResetHook([] {
            GlobalVariables::Reset();
            Fsm::ResetBroadcasts();
        });
        return true;
    }();
    (void)hooked;
}

} // namespace rr::platform::fsm
