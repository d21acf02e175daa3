/*
 * Turns the argument words into Options and builds the help text. ParseCommandLine reads from left
 * to right and stops at the first fault, whose message in the result marks the whole line as
 * invalid. A repeated option overwrites its earlier value, and a rule that spans two options is
 * checked after the loop, when their order no longer matters.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace rr::app {
namespace {

// Accepts the text only if the number uses all of it: "12x" stops at the x and fails, as do an
// empty text, a leading space or plus sign, and a number too large for T. On failure `out` may
// already hold the leading digits, so callers must not use it.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

// The match is exact and case-sensitive; "INFO" yields nullopt.
std::optional<platform::LogLevel> ParseLogLevel(std::string_view text) {
    if (text == "info") return platform::LogLevel::Info;
    if (text == "warning") return platform::LogLevel::Warning;
    if (text == "error") return platform::LogLevel::Error;
    return std::nullopt;
}

} // namespace

ParseResult ParseCommandLine(std::span<const std::string_view> args) {
    ParseResult result;
    Options& o = result.options;
    // Returns a copy of the result with the error set, so a branch can leave the parser with
    // `return fail(...)`. Options read before the fault stay filled in, which is why callers check
    // ok() first.
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Takes the next word whatever it looks like, so "--scene --editor" names a scene
        // "--editor". Moving `i` on keeps the loop from reading the value as an option; call it
        // just once per option, as a second call would take another word.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };

        // Parsing goes on after --help, so a bad option later in the line still makes it fail.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--editor") {
            o.editor = true;
        } else if (arg == "--realtime") {
            o.realtime = true;
        } else if (arg == "--console") {
            o.console = true;
        } else if (arg == "--no-autopilot") {
            // RunApp consults one flag with a window and the other without, so both are set
            // together here and in --autopilot. When both options are given, the last one wins.
            o.autopilot = false;
            o.windowAutopilot = false;
        } else if (arg == "--autopilot") {
            o.autopilot = true;
            o.windowAutopilot = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--screenshot") {
            auto v = value();
            if (!v || v->empty()) return fail("--screenshot needs a file");
            o.screenshot = std::string(*v);
        } else if (arg == "--double-rewards") {
            o.doubleRewards = true;
        } else if (arg == "--data-dir") {
            auto v = value();
            if (!v || v->empty()) return fail("--data-dir needs a folder");
            o.dataDir = std::string(*v);
        } else if (arg == "--scene") {
            auto v = value();
            if (!v || v->empty()) return fail("--scene needs a scene's name");
            o.scene = std::string(*v);
        } else if (arg == "--seed") {
            auto v = value();
            std::uint64_t seed = 0;
            // The unsigned type makes the parser refuse "-1" instead of wrapping it round to a
            // huge seed.
            if (!v || !ParseNumber(*v, seed)) return fail("--seed needs a whole number of 0 or more");
            o.seed = seed;
        } else if (arg == "--seconds") {
            auto v = value();
            double seconds = 0.0;
            // from_chars also reads "inf" and "nan", and a NaN would pass the `<= 0.0` test, hence
            // isfinite. Exponents are fine: "1e2" is 100 seconds.
            if (!v || !ParseNumber(*v, seconds) || !std::isfinite(seconds) || seconds <= 0.0)
                return fail("--seconds needs a number of seconds above 0");
            o.seconds = seconds;
        } else if (arg == "--levels") {
            auto v = value();
            std::int32_t levels = 0;
            // RunApp converts the count to an unsigned size, where a negative number would become
            // an enormous one. 2147483648 does not fit the type and is refused too.
            if (!v || !ParseNumber(*v, levels) || levels <= 0) return fail("--levels needs a whole number above 0");
            o.levels = levels;
        } else if (arg == "--platform") {
            auto v = value();
            // ToPlatform in the app takes a name it does not know for Linux, so a misspelt
            // platform has to be caught here. A platform added to one list must be added to the
            // other.
            if (!v || (*v != "android" && *v != "ios" && *v != "linux"))
                return fail("--platform needs one of android, ios, linux");
            o.platform = std::string(*v);
        } else if (arg == "--log-level") {
            auto v = value();
            auto level = v ? ParseLogLevel(*v) : std::nullopt;
            // Covers both a missing value and an unknown level, since `level` is empty in either
            // case.
            if (!level) return fail("--log-level needs one of info, warning, error");
            o.logLevel = *level;
        } else {
            return fail(fmt::format("unknown option '{}'", arg));
        }
    }
    if (o.screenshot && o.headless) return fail("--screenshot needs the window, not --headless");
    return result;
}

// The text is a format string: `{}` becomes the program's name, and a literal brace would have to
// be doubled. The defaults it quotes are typed in by hand and must be changed along with those in
// Options and the app's constants.
std::string Usage(std::string_view program) {
    return fmt::format(
        "Usage: {} [options]\n"
        "Runs Rescue Run and prints one JSON line with the outcome: in a window where there is a\n"
        "display, the player steering with the mouse; otherwise headless on a virtual clock, the\n"
        "autopilot playing.\n"
        "\n"
        "Options:\n"
        "  --data-dir DIR        folder of the saved profile (default $XDG_DATA_HOME/rescue-run)\n"
        "  --seed N              seed of the random source\n"
        "  --seconds S           limit of simulated time, in seconds\n"
        "  --levels N            levels the autopilot plays (default: those of the first episode)\n"
        "  --realtime            pace frames to the configured frame rate\n"
        "  --console             read developer-console commands from standard input, one a line\n"
        "                        (list, an action's name, set NAME VALUE, get NAME, quit); real time\n"
        "  --scene NAME          run a demo or test scene instead of the game (default 10 s)\n"
        "  --headless            run on the virtual clock without a window\n"
        "  --autopilot           the autopilot plays in the window too\n"
        "  --no-autopilot        leave the vehicle unsteered and the screens untouched\n"
        "  --screenshot FILE     write the window's frame at --seconds to FILE (PNG) and quit\n"
        "  --double-rewards      the autopilot doubles the level's rewards with the advertisement\n"
        "  --editor              run the editor-only paths (debug profile)\n"
        "  --platform P          android, ios or linux (default linux)\n"
        "  --log-level L         info, warning or error (default info)\n"
        "  --help                print this text\n",
        program);
}

} // namespace rr::app
