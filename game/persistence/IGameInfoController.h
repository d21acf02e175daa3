/*
 * Lets callers observe the flag and end the first run without touching the record or its saving.
 */
#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"

namespace rr::game {

// The first-run flag.
class IGameInfoController {
public:
    virtual ~IGameInfoController() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsFirstSession() const = 0;
    virtual void CompleteFirstSession() = 0;
};

} // namespace rr::game
