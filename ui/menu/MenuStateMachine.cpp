/*
 * Looks up the requested window's handler, lets it accept or refuse, and on acceptance publishes
 * the previous and then the active window.
 */
#include "ui/menu/MenuStateMachine.h"

#include <stdexcept>
#include <string>

namespace rr::ui {

// Registering a state again replaces its handler; an empty handler counts as missing when the
// state is requested.
void MenuStateMachine::Register(MainMenuState state, Handler handler) {
    screenActions[state] = std::move(handler);
}

void MenuStateMachine::ActivateState(MainMenuState requested) {
    const auto found = screenActions.find(requested);
    if (found == screenActions.end() || !found->second)
        throw std::out_of_range("No menu window handler for " + std::string(ToString(requested)));
    // A copy: a handler may register handlers while it runs.
    const Handler handler = found->second;
    const MainMenuState current = menuState.Value();
    if (!handler(current, requested)) return;
    if (requested != current) previousmenuState.SetValue(current);
    menuState.SetValue(requested);
}

} // namespace rr::ui
