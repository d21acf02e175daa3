/*
 * Runs every demo and test scene through RunApp for three seconds, then tries a scene that doesn't
 * exist. Each scene gets its own data folder and log capture, and the engine is reset after each
 * run, so one scene's result doesn't depend on another's.
 */
#include "app/App.h"
#include "content/DemoContent.h"
#include "platform/core/Engine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace rr::app {
namespace {

TEST(SceneRun, EveryDemoAndTestSceneRunsHeadlessWithoutAnError) {
    test::TempFolder temp;
    for (const auto name : content::DemoContent::SceneNames()) {
        SCOPED_TRACE(std::string(name));
        const std::string dir = (temp / std::string(name)).string();
        // The arguments only refer to dir, which therefore has to stay alive until RunApp returns.
        const std::vector<std::string_view> args = {"rescue-run", "--data-dir", dir, "--scene", name, "--seconds", "3"};
        test::LogCapture log;
        testing::internal::CaptureStdout();
        const int code = RunApp(args);
        // Parses all of standard output as one JSON document, so stray text printed by a scene
        // would make the parse throw.
        const auto line = nlohmann::ordered_json::parse(testing::internal::GetCapturedStdout());
        platform::Engine::Reset();
        EXPECT_EQ(code, 0);
        // The levels are ordered by severity, so warnings pass and errors or anything above them
        // fail.
        for (const auto& logged : log.Lines())
            EXPECT_LT(logged.level, platform::LogLevel::Error) << logged.text;
        if (name == "Test_Overlays") {
            EXPECT_EQ(line["overlays"]["time"], "TIME: 2s") << line.dump();
            // The frame rate varies, so only the start is compared: rfind from position 0 gives 0
            // exactly when the text begins with the prefix.
            EXPECT_EQ(line["overlays"]["fps"].get<std::string>().rfind("FPS: ", 0), 0u) << line.dump();
            EXPECT_EQ(line["overlays"]["zombies"], "") << line.dump();
        } else {
            EXPECT_FALSE(line.contains("overlays"));
        }
    }
}

TEST(SceneRun, AnUnknownSceneStopsTheRunWithOneLine) {
    test::TempFolder temp;
    const std::string dir = temp.path().string();
    const std::vector<std::string_view> args = {"rescue-run", "--data-dir", dir, "--scene", "Nowhere"};
    testing::internal::CaptureStderr();
    const int code = RunApp(args);
    const std::string err = testing::internal::GetCapturedStderr();
    platform::Engine::Reset();
    // The option itself is valid and only its value names nothing, so the code is 1 and not the 2
    // of a bad command line.
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("rescue-run: no scene named \"Nowhere\""), std::string::npos) << err;
}

} // namespace
} // namespace rr::app
