#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "ui/menu/MainMenuState.h"

namespace rr::ui {

// Which menu window is shown. Every part of the menu that wants another window asks here; parts
// that follow window changes subscribe to ActiveState.
class IMainMenuStateController {
public:
    virtual ~IMainMenuStateController() = default;
    // The window that was active before the last accepted request for another window.
    virtual const platform::rx::IReadOnlyReactiveProperty<MainMenuState>& PreviousState() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<MainMenuState>& ActiveState() const = 0;
    virtual void ActivateState(MainMenuState menuScreenType) = 0;
};

} // namespace rr::ui
