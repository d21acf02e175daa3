#pragma once

#include "gameplay/parts/ICarModiferPickup.h"
#include "platform/core/Ref.h"

namespace rr::gameplay {

// A part-view component woke.
struct CarCreatedMessage {
    platform::Ref<ICarModiferPickup> Target;
};

// A part-view component is being destroyed; published before it goes.
struct CarDestroyMessage {
    platform::Ref<ICarModiferPickup> Target;
};

} // namespace rr::gameplay
