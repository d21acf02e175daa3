#pragma once

#include <string>

namespace rr::platform::view {

// A display for windows on a machine without one: where DISPLAY is unset it starts an Xvfb server
// of its own (which picks a free display number) and points DISPLAY at it; the server stops when
// the process exits. For tests and benchmarks; the game uses the display it is given.
class VirtualDisplay {
public:
    // True when a display is there or could be started; otherwise `why` says what is missing.
    static bool Ensure(std::string& why);
};

} // namespace rr::platform::view
