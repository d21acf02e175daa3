#pragma once

#include "platform/rx/ReactiveCommand.h"

#include <string>
#include <string_view>

namespace rr::game {

// Save and reload requests of the profile; executing a command is the only way to save or reload.
class IGameDataController {
public:
    virtual ~IGameDataController() = default;
    virtual platform::rx::ReactiveCommand<>& ReloadCommand() = 0;
    virtual platform::rx::ReactiveCommand<>& SaveCommand() = 0;
    // Keeps `text` (the original of a record about to be repaired) in the store under a backup key of
    // `key` that holds no other text, and answers that key; it reaches the disk with the next save.
    virtual std::string KeepAside(std::string_view key, std::string_view text) = 0;
};

} // namespace rr::game
