#pragma once

#include <span>
#include <string_view>

namespace rr::app {

// The whole program: parse the command line, run, and return the process exit code.
int RunApp(std::span<const std::string_view> args);

// Starts the game on the engine as it is set up: registers the content, runs the start-up hook and
// loads the main scene, whose state machine takes it from there.
void StartGame();
// Ends a run: saves the profile and writes the preferences store.
void SaveGame();

} // namespace rr::app
