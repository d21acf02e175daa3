#pragma once

#include <span>
#include <string_view>

namespace rr::app {

// The whole program: parse the command line, run, and return the process exit code.
int RunApp(std::span<const std::string_view> args);

} // namespace rr::app
