#include "app/App.h"
#include "platform/core/Engine.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace rr::app {
namespace {

TEST(AppRun, BootsRunsTheSimulatedTimeAndPrintsOneJsonLine) {
    const auto folder = std::filesystem::temp_directory_path() / "rr-app-run-test";
    std::filesystem::remove_all(folder);
    const std::string dir = folder.string();
    const std::vector<std::string_view> args = {"rescue-run", "--data-dir", dir, "--seconds",
                                                "0.5",        "--seed",     "7"};

    testing::internal::CaptureStdout();
    const int code = RunApp(args);
    const std::string out = testing::internal::GetCapturedStdout();
    platform::Engine::Reset();

    ASSERT_EQ(code, 0);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.find('\n'), out.size() - 1) << "exactly one line";
    const auto line = nlohmann::ordered_json::parse(out);
    // The game's members first, then the run's.
    std::vector<std::string> members;
    for (const auto& [key, value] : line.items())
        members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"state", "level", "outcome", "zombies_killed", "distance", "health",
                                                 "max_health", "frames", "seconds", "profile"}));
    EXPECT_EQ(line["outcome"], "timeout");
    EXPECT_EQ(line["state"], "Gameplay");
    EXPECT_EQ(line["level"],
              nlohmann::ordered_json::parse(R"({"id":1,"episode":1,"number":1,"scene":"Level_001"})"));
    EXPECT_EQ(line["frames"], 30);
    EXPECT_DOUBLE_EQ(line["seconds"].get<double>(), 0.5);
    EXPECT_EQ(line["profile"], (folder / "prefs.json").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove_all(folder);
}

TEST(AppRun, AFreshRunPlaysTheFirstLevelToTheFinishRunningZombiesOver) {
    const auto folder = std::filesystem::temp_directory_path() / "rr-app-run-level-test";
    std::filesystem::remove_all(folder);
    const std::string dir = folder.string();
    const std::vector<std::string_view> args = {"rescue-run", "--data-dir", dir, "--log-level", "error"};

    testing::internal::CaptureStdout();
    const int code = RunApp(args);
    const std::string out = testing::internal::GetCapturedStdout();
    platform::Engine::Reset();
    std::filesystem::remove_all(folder);

    ASSERT_EQ(code, 0);
    const auto line = nlohmann::ordered_json::parse(out);
    EXPECT_EQ(line["outcome"], "finish") << out;
    EXPECT_GT(line["zombies_killed"].get<int>(), 0) << out;
    EXPECT_GT(line["health"].get<double>(), 0.0) << out;
}

} // namespace
} // namespace rr::app
