#pragma once

#include <string>
#include <string_view>

namespace rr::app {

// The command line's way into the developer console: one command a line (`list`, an action's name,
// `set NAME VALUE`, `get NAME`, `quit`). Answers the line's result as text; refuses what the console
// does not offer or what its remote flags keep switched off.
class ConsoleCommands {
public:
    struct Answer {
        std::string text;
        bool quit = false;
    };
    static Answer Run(std::string_view line);
};

} // namespace rr::app
