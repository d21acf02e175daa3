#pragma once

namespace rr::platform::fsm {

// Registers, once, the Engine::Reset hook that clears the global variables and the broadcast
// listeners. Called by whatever first creates such state.
void EnsureFsmResetHook();

} // namespace rr::platform::fsm
