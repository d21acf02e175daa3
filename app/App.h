#pragma once

#include "content/AuthoredContentCheck.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace rr::app {

// The whole program: parse the command line, run, and return the process exit code: 0 for a run
// whose progress was saved, 1 for a run that could not boot (another instance on the data folder,
// a folder that cannot be written, a fatal content error) or whose progress could not be saved,
// 2 for a bad command line. Each failure says why in one line on stderr.
// With --console, the console's commands are read from `consoleInput`.
int RunApp(std::span<const std::string_view> args, int consoleInput = 0);

// Checks every authored file before the game starts; answers the problems (each one logged). The
// app's check is content::AuthoredContentCheck::CheckAll; tests put their own in.
using ContentCheck = std::function<std::vector<content::AuthoredFileProblem>()>;
void SetContentCheck(ContentCheck check);

// Starts the game on the engine as it is set up: registers the content, runs the start-up hook and
// loads the main scene, whose state machine takes it from there (or `scene` instead, when given and
// registered; false when it is not).
bool StartGame(std::string_view scene = {});
// Ends a run: saves the profile and writes the preferences store; false when that write failed.
bool SaveGame();

} // namespace rr::app
