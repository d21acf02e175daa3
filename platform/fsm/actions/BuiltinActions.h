#pragma once

namespace rr::platform::fsm {

// Registers the built-in action library with FsmActionRegistry (done on the registry's first use).
void RegisterBuiltinActions();

} // namespace rr::platform::fsm
