#pragma once

#include "ui/menu/MainMenuState.h"

namespace rr::ui {

// A request for a menu window on the message bus. Nothing in the menu listens to it.
struct ActivateMenuState {
    MainMenuState State = MainMenuState::None;
};

} // namespace rr::ui
