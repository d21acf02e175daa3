#pragma once

#include "platform/rx/ReactiveCommand.h"

namespace rr::game {

// Save and reload requests of the profile; executing a command is the only way to save or reload.
class IGameDataController {
public:
    virtual ~IGameDataController() = default;
    virtual platform::rx::ReactiveCommand<>& ReloadCommand() = 0;
    virtual platform::rx::ReactiveCommand<>& SaveCommand() = 0;
};

} // namespace rr::game
