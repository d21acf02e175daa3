#pragma once

#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"

namespace rr::ui {

// A two-state button: one button for the enabled state and one for the disabled state, each with
// its own command.
class IStateButtonUiModel {
public:
    virtual ~IStateButtonUiModel() = default;
    virtual platform::rx::ReactiveCommand<>& EnabledClick() = 0;
    virtual platform::rx::ReactiveCommand<>& DisabledClick() = 0;
    // True selects the enabled button.
    virtual platform::rx::ReactiveProperty<bool>& State() = 0;
    // Whether the button is shown and usable at all.
    virtual platform::rx::ReactiveProperty<bool>& IsActive() = 0;
};

} // namespace rr::ui
