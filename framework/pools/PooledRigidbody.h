#pragma once

#include "platform/core/Behaviour.h"

namespace rr::framework {

// Puts the rigid body of its object at rest for reuse. The pools do not call these hooks: whoever
// takes a physics body back calls OnDespawn (and OnSpawn) where it needs the body still.
class PooledRigidbody : public platform::Behaviour {
    RR_COMPONENT(PooledRigidbody)

public:
    virtual void OnSpawn() {}
    // Zero velocity and angular velocity on the object's Rigidbody, if it has one.
    virtual void OnDespawn();
};

} // namespace rr::framework
