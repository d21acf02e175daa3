#include "platform/input/Screen.h"

#include "platform/core/Engine.h"

namespace rr::platform {

namespace {

struct Size {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};

Size& State() {
    static Size size;
    static const bool resetHook = [] {
        Engine::AddResetHook([] { size = Size{}; });
        return true;
    }();
    (void)resetHook;
    return size;
}

// Hooks are installed before main, never while the engine is walking a hook list.
[[maybe_unused]] const bool kHooksInstalled = (State(), true);

} // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}

void Screen::SetResolution(int width, int height) {
    State() = Size{width < 1 ? 1 : width, height < 1 ? 1 : height};
}

} // namespace rr::platform
