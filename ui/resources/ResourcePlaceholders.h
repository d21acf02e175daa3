#pragma once

#include "platform/core/Behaviour.h"

namespace rr::ui {

// Empty types that scenes may name; they hold nothing and do nothing.
class ResourceButtonUiModel {};
class TwoResourcesUiModel {};

class TwoResourcesUiView final : public platform::Behaviour {
    RR_COMPONENT(TwoResourcesUiView)
};

} // namespace rr::ui
