#pragma once

#include "ui/selectors/ScaledSelectorItemView.h"

namespace rr::ui {

// A vehicle's card: grows when it becomes active, shrinks when it stops being.
class VehicleSelectorItemView : public ScaledSelectorItemView {
    RR_COMPONENT(VehicleSelectorItemView)
};

} // namespace rr::ui
