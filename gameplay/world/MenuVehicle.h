#pragma once

#include "platform/core/Behaviour.h"

namespace rr::gameplay {

// Marks the vehicle that stands in the menu world.
class MenuVehicle : public platform::Behaviour {
    RR_COMPONENT(MenuVehicle)
};

} // namespace rr::gameplay
