#pragma once

#include "platform/core/Behaviour.h"

namespace rr::ui {

// The shop window's component; it does nothing.
class ShopScreenUiView final : public platform::Behaviour {
    RR_COMPONENT(ShopScreenUiView)
};

} // namespace rr::ui
