#pragma once

#include "platform/math/Vector3.h"

namespace rr::gameplay {

// A component that reacts to a physics hit its object received (for example with a push).
class IPhysicsDamageReceivedCallback {
public:
    virtual ~IPhysicsDamageReceivedCallback() = default;
    virtual void PhysicsDamageReceived(platform::Vector3 relativeForce, float damagePack) = 0;
};

} // namespace rr::gameplay
