/*
 * Checks how program arguments become options, error texts and exit codes. The parser tests pass
 * options alone, while the RunApp test puts the program name first, since RunApp takes the whole
 * argument list. Errors are matched by a fragment, so the wording around it may change freely.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

namespace rr::app {
namespace {

// The result holds views, not copies of the text, so whatever is passed in must outlive the
// returned vector. String literals do.
std::vector<std::string_view> Args(std::initializer_list<std::string_view> a) { return {a}; }

TEST(CommandLine, AcceptsEveryOption) {
    const auto args = Args({"--data-dir", "/tmp/rr", "--seed", "42", "--seconds", "12.5", "--editor", "--realtime",
                            "--no-autopilot", "--platform", "ios", "--log-level", "warning", "--levels", "200"});
    const auto r = ParseCommandLine(args);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.dataDir, "/tmp/rr");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 12.5);
    EXPECT_TRUE(r.options.editor);
    EXPECT_TRUE(r.options.realtime);
    EXPECT_FALSE(r.options.autopilot);
    EXPECT_EQ(r.options.platform, "ios");
    EXPECT_EQ(r.options.logLevel, platform::LogLevel::Warning);
    EXPECT_EQ(r.options.levels, 200);
    // An empty argument list still parses, and the level count then stays without a value instead
    // of becoming 0.
    EXPECT_FALSE(ParseCommandLine({}).options.levels.has_value()) << "unset: the first episode's levels";
}

TEST(CommandLine, RejectsBadInput) {
    struct Case {
        std::vector<std::string_view> args;
        std::string errorFragment;
    };
    // The rows cover an unknown name, a missing value, a negative seed, trailing characters after
    // a number, zero and nan durations, and options that exclude each other.
    const std::vector<Case> cases = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--seed"}, "--seed"},
        {{"--seed", "-3"}, "--seed"},
        {{"--seed", "12x"}, "--seed"},
        {{"--seconds", "0"}, "--seconds"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--platform", "windows"}, "--platform"},
        {{"--log-level", "loud"}, "--log-level"},
        {{"--data-dir"}, "--data-dir"},
        {{"--screenshot"}, "--screenshot needs a file"},
        {{"--screenshot", "a.png", "--headless"}, "--screenshot needs the window"},
        {{"--levels", "0"}, "--levels"},
        {{"--levels", "-1"}, "--levels"},
        {{"--levels"}, "--levels"},
    };
    for (const auto& c : cases) {
        const auto r = ParseCommandLine(c.args);
        // front() labels the failure, so a row needs at least one argument.
        EXPECT_FALSE(r.ok()) << c.args.front();
        EXPECT_NE(r.error.find(c.errorFragment), std::string::npos) << r.error;
    }
}

TEST(App, ExitCodes) {
    // Asking for help counts as success, whereas a command line that can't be parsed ends with 2.
    EXPECT_EQ(RunApp(Args({"rescue-run", "--help"})), 0);
    EXPECT_EQ(RunApp(Args({"rescue-run", "--bogus"})), 2);
}

} // namespace
} // namespace rr::app
