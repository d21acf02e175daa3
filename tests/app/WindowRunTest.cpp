/*
 * Checks when the app opens a window and what it does if none can be had. A replaced window opener
 * hands out a fake window, or a reason for having none, and notes each request in a record. Run()
 * installs the opener, starts the app and splits its output into the result line and the error
 * text. The tests then compare the record with that output.
 */
#include "app/App.h"
#include "app/RunWindow.h"
#include "platform/core/Engine.h"
#include "platform/core/Runner.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace rr::app {
namespace {

// A window that runs the simulated frames itself, recording how it was asked to.
struct FakeWindow final : IRunWindow {
    // Kept apart from the window, because the app owns the window and may destroy it before the
    // test looks at the counts.
    struct Record {
        int opened = 0;
        int runs = 0;
        bool autopilot = false;
        double seconds = 0.0;
    };
    explicit FakeWindow(Record& r) : record(r) {}
    std::int64_t Run(double seconds, const std::function<bool()>& stop, bool& ok) override {
        ++record.runs;
        record.seconds = seconds;
        ok = true;
        // Passes the app's stop condition on and returns the runner's frame count, so the report
        // gets the same figures as from a simulated run.
        return platform::Runner::RunSeconds(seconds, stop);
    }
    Record& record;
};

class WindowRun : public testing::Test {
protected:
    void TearDown() override {
        // The opener refers to this fixture, so it has to be cleared before the fixture is
        // destroyed.
        SetWindowOpener({});
        platform::Engine::Reset();
    }

    // Runs the app with a display (a window opens) or without; answers the exit code and the line.
    int Run(bool display, std::vector<std::string_view> extra, nlohmann::ordered_json& line) {
        SetWindowOpener([this, display](const Options& o, std::string& why) -> std::unique_ptr<IRunWindow> {
            // Counted before the display is looked at, so a failed attempt to open a window counts
            // as well.
            ++record.opened;
            record.autopilot = o.windowAutopilot;
            if (!display) {
                // A null window together with a reason tells the app that there is no display; the
                // reason turns up in the error text when a window was required.
                why = "no display";
                return nullptr;
            }
            return std::make_unique<FakeWindow>(record);
        });
        const std::string dir = data.path().string();
        std::vector<std::string_view> args = {"rescue-run", "--data-dir", dir, "--seconds", "0.5"};
        // The extra options come last, after the ones common to all runs.
        args.insert(args.end(), extra.begin(), extra.end());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = RunApp(args);
        const std::string out = testing::internal::GetCapturedStdout();
        err = testing::internal::GetCapturedStderr();
        // An empty output can't be parsed, so it becomes a null value, which callers read as
        // nothing having run.
        line = out.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(out);
        return code;
    }

    // One folder serves all runs of a test, so a second run finds what the first one saved.
    test::TempFolder data{"rr-window-run"};
    FakeWindow::Record record;
    std::string err;
};

TEST_F(WindowRun, WithADisplayTheWindowRunsTheFramesAndTheSameLineIsPrinted) {
    nlohmann::ordered_json line;
    ASSERT_EQ(Run(true, {}, line), 0) << err;
    EXPECT_EQ(record.opened, 1);
    EXPECT_EQ(record.runs, 1);
    EXPECT_FALSE(record.autopilot) << "the player plays in the window";
    EXPECT_DOUBLE_EQ(record.seconds, 0.5);
    // Half a second at 60 simulated frames a second makes 30 frames.
    EXPECT_EQ(line["frames"], 30);
    EXPECT_EQ(line["outcome"], "timeout");
    EXPECT_EQ(line["saved"], true);
}

TEST_F(WindowRun, HeadlessOrWithoutADisplayTheSimulatedRunIsKept) {
    struct Case {
        const char* what;
        bool display;
        std::vector<std::string_view> extra;
        int opened;
    };
    // The count of opened separates the rows: with --headless the opener isn't even asked, while
    // without a display it is asked once and refuses. Both end in the same simulated run.
    const std::vector<Case> cases = {
        {"--headless opens nothing", true, {"--headless"}, 0},
        {"no display", false, {}, 1},
    };
    for (const Case& c : cases) {
        // The counts add up over runs, so each row starts from zero.
        record = {};
        nlohmann::ordered_json line;
        ASSERT_EQ(Run(c.display, c.extra, line), 0) << c.what << ": " << err;
        EXPECT_EQ(record.opened, c.opened) << c.what;
        EXPECT_EQ(record.runs, 0) << c.what;
        EXPECT_EQ(line["frames"], 30) << c.what;
        // TearDown comes only after the last row, so the engine has to be reset between rows here.
        platform::Engine::Reset();
    }
}

TEST_F(WindowRun, TheAutopilotIsAskedForInTheWindowAndAScreenshotNeedsOne) {
    nlohmann::ordered_json line;
    ASSERT_EQ(Run(true, {"--autopilot"}, line), 0) << err;
    EXPECT_TRUE(record.autopilot);
    platform::Engine::Reset();

    // A missing display alone falls back to the simulated run with code 0, but a screenshot can't
    // be taken without a window, so the run is refused.
    EXPECT_EQ(Run(false, {"--screenshot", "x.png"}, line), 1);
    EXPECT_NE(err.find("--screenshot needs the window: no display"), std::string::npos) << err;
    EXPECT_TRUE(line.is_null()) << "nothing ran";
}

} // namespace
} // namespace rr::app
