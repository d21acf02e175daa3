#pragma once

#include "platform/fsm/FsmEnumType.h"

namespace rr::game {

// The game's enumerations as machine variables and action parameters name them; each is registered
// under its name on first use.
const platform::fsm::FsmEnumTypePtr& ResourceTypeFsmEnum();         // "ResourceType"
const platform::fsm::FsmEnumTypePtr& GameStateFsmEnum();            // "GameState"
const platform::fsm::FsmEnumTypePtr& HapticTypeFsmEnum();           // "HapticType"
const platform::fsm::FsmEnumTypePtr& GarbageCollectorModeFsmEnum(); // "GarbageCollectorMode"

} // namespace rr::game
