#pragma once

#include "platform/core/Behaviour.h"

namespace rr::gameplay {

// Authored on scene objects without behaviour of their own.
class AsyncStateMachine : public platform::Behaviour {
    RR_COMPONENT(AsyncStateMachine)
};

class PEDestoryTimed : public platform::Behaviour {
    RR_COMPONENT(PEDestoryTimed)
};

} // namespace rr::gameplay
