#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "ui/menu/MainMenuState.h"

#include <functional>
#include <map>

namespace rr::ui {

// The request rule every menu window machine shares: a handler per window that may accept or
// refuse a request; on acceptance the previous window is remembered and the requested one becomes
// active, both notifying synchronously (previous first) and only on change. Asking again for the
// active window re-runs its handler but keeps the previous window, so closing a window after a
// second press of its button still returns to where the player came from.
class MenuStateMachine {
public:
    // (current window, requested window) -> accepted.
    using Handler = std::function<bool(MainMenuState, MainMenuState)>;

    void Register(MainMenuState state, Handler handler);
    // std::out_of_range for a window without a handler, before anything changes.
    void ActivateState(MainMenuState requested);

    const platform::rx::IReadOnlyReactiveProperty<MainMenuState>& ActiveState() const { return menuState; }
    const platform::rx::IReadOnlyReactiveProperty<MainMenuState>& PreviousState() const {
        return previousmenuState;
    }

private:
    platform::rx::ReactiveProperty<MainMenuState> menuState{MainMenuState::None};
    platform::rx::ReactiveProperty<MainMenuState> previousmenuState{MainMenuState::None};
    std::map<MainMenuState, Handler> screenActions;
};

} // namespace rr::ui
