#pragma once

#include "app/CommandLine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace rr::app {

// A window that shows the run and takes the player's input. The app links none by itself (its
// tests run headless); the executable installs the one of app/window.
class IRunWindow {
public:
    virtual ~IRunWindow() = default;
    // Plays in real time until `seconds` have passed, `stop` answers true or the
    // window is closed; returns the frames run. False in `ok` when a requested screenshot failed.
    virtual std::int64_t Run(double seconds, const std::function<bool()>& stop, bool& ok) = 0;
};

// Opens the window for a run, or answers empty with the reason (no display, no OpenGL).
using WindowOpener = std::function<std::unique_ptr<IRunWindow>(const Options&, std::string& why)>;
// Empty: every run is headless.
void SetWindowOpener(WindowOpener opener);

} // namespace rr::app
