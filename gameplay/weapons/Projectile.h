#pragma once

#include "platform/core/Behaviour.h"

namespace rr::gameplay {

// A marker on authored shot objects; it does nothing.
class Projectile : public platform::Behaviour {
    RR_COMPONENT(Projectile)
};

} // namespace rr::gameplay
