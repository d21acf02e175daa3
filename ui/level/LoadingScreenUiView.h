#pragma once

#include "platform/core/Behaviour.h"

namespace rr::ui {

// Marks the level's loading screen; it has no behaviour of its own.
class LoadingScreenUiView : public platform::Behaviour {
    RR_COMPONENT(LoadingScreenUiView)
};

} // namespace rr::ui
