/*
 * Lets window changes move the camera without the caller knowing the concrete mover.
 */
#pragma once

#include "ui/menu/MainMenuState.h"

namespace rr::ui {

class IStateCameraMover {
public:
    virtual ~IStateCameraMover() = default;
    virtual void MoveTo(MainMenuState state) = 0;
};

} // namespace rr::ui
