#pragma once

#include "platform/core/Behaviour.h"

namespace rr::game {

// A marker component of state scenes; it has no fields and does nothing.
class GameStateFactory final : public platform::Behaviour {
    RR_COMPONENT(GameStateFactory)
};

} // namespace rr::game
