#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace rr::game {

// The health of an actor, a component on the actor's object; implemented by the level gameplay.
// Both values give a new subscriber the current value at once, then every change.
class IHealthSystem {
public:
    virtual ~IHealthSystem() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<float>& Health() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<float>& MaxHealth() const = 0;
};

} // namespace rr::game
