#pragma once

#include "platform/core/Log.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace rr::app {

struct Options {
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<double> seconds;
    // Levels the autopilot plays before the run ends; unset: those of the first episode.
    std::optional<std::int32_t> levels;
    bool editor = false;
    bool realtime = false;
    // Commands for the developer console from standard input; the run then goes in real time.
    bool console = false;
    // A demo or test scene to run instead of the game's main scene.
    std::optional<std::string> scene;
    bool autopilot = true;
    // The window's run: --headless keeps the simulated one; --autopilot lets the autopilot play in
    // the window; --screenshot writes the frame at --seconds there.
    bool headless = false;
    bool windowAutopilot = false;
    std::optional<std::string> screenshot;
    // The autopilot takes the level-complete screen's double-reward offer.
    bool doubleRewards = false;
    std::string platform = "linux";
    platform::LogLevel logLevel = platform::LogLevel::Info;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error; // empty when the command line is valid
    bool ok() const { return error.empty(); }
};

// Parses argv[1..]. Never exits; the caller decides what to print.
ParseResult ParseCommandLine(std::span<const std::string_view> args);

std::string Usage(std::string_view program);

} // namespace rr::app
