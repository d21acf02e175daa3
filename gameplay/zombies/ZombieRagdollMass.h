#pragma once

#include "platform/core/Behaviour.h"

#include <cstdint>

namespace rr::gameplay {

// Spreads a mass evenly over the rigid bodies of a ragdoll's direct children.
class ZombieRagdollMass : public platform::Behaviour {
    RR_COMPONENT(ZombieRagdollMass)

public:
    void SetMass(std::int32_t mass);
};

} // namespace rr::gameplay
