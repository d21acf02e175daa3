#pragma once

#include "platform/core/Behaviour.h"

namespace rr::framework {

// Placeholder of the screen manager scenes carry; it does nothing (and costs nothing per frame).
class UiManager final : public platform::Behaviour {
    RR_COMPONENT(UiManager)
};

} // namespace rr::framework
