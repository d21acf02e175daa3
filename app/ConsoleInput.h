#pragma once

#include "platform/core/Engine.h"

#include <functional>
#include <string>

namespace rr::app {

// Reads console commands from a file descriptor without blocking: once a frame, before the
// frame's input, every whole line that has arrived is run on the main thread and its answer
// written to `answers`. The end of the input leaves the game running.
class ConsoleInput {
public:
    ConsoleInput(int fd, std::function<void(const std::string&)> answers);
    ~ConsoleInput();
    ConsoleInput(const ConsoleInput&) = delete;
    ConsoleInput& operator=(const ConsoleInput&) = delete;

    bool quitRequested() const { return quit_; }

private:
    void Poll();

    int fd_;
    std::function<void(const std::string&)> answers_;
    platform::HookId hook_ = 0;
    std::string partial_;
    bool ended_ = false;
    bool quit_ = false;
};

} // namespace rr::app
