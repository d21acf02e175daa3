#include "app/App.h"
#include "platform/core/Engine.h"
#include "platform/io/PreferencesStore.h"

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
    EXPECT_EQ(members, (std::vector<std::string>{"state", "level", "completed_levels", "outcome", "distance",
                                                 "health", "max_health", "rewards", "frames", "seconds",
                                                 "profile"}));
    EXPECT_EQ(line["outcome"], "timeout");
    EXPECT_EQ(line["completed_levels"], 0);
    EXPECT_EQ(line["rewards"], nlohmann::ordered_json::object());
    EXPECT_EQ(line["state"], "Gameplay");
    EXPECT_EQ(line["level"],
              nlohmann::ordered_json::parse(R"({"id":1,"episode":1,"number":1,"scene":"Level_001"})"));
    EXPECT_EQ(line["frames"], 30);
    EXPECT_DOUBLE_EQ(line["seconds"].get<double>(), 0.5);
    EXPECT_EQ(line["profile"], (folder / "prefs.json").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove_all(folder);
}

TEST(AppRun, AFreshPlayerFinishesTheFirstLevelAndReachesTheMenuWithItsRewards) {
    const auto folder = std::filesystem::temp_directory_path() / "rr-app-loop-test";
    std::filesystem::remove_all(folder);
    const std::string dir = folder.string();
    for (const bool doubled : {false, true}) {
        SCOPED_TRACE(doubled ? "doubled" : "plain");
        std::filesystem::remove_all(folder);
        // Each run is a new process: the store is read from its folder again.
        platform::PreferencesStore::ResetDefault();
        std::vector<std::string_view> args = {"rescue-run", "--data-dir", dir, "--seed", "7"};
        if (doubled) args.push_back("--double-rewards");

        testing::internal::CaptureStdout();
        const int code = RunApp(args);
        const auto line = nlohmann::ordered_json::parse(testing::internal::GetCapturedStdout());
        platform::Engine::Reset();

        ASSERT_EQ(code, 0);
        EXPECT_EQ(line["state"], "Menu") << line.dump();
        EXPECT_EQ(line["outcome"], "finish");
        EXPECT_EQ(line["completed_levels"], 1);
        EXPECT_EQ(line["level"]["id"], 1);
        EXPECT_GT(line["health"].get<double>(), 0.0) << "the vehicle as it was when the level was left";
        const auto gold = line["rewards"]["Gold"].get<int>();
        EXPECT_GE(gold, doubled ? 200 : 100);
        EXPECT_LT(line["seconds"].get<double>(), 120.0) << "the run ends once the menu is open";
        // The saved profile holds the completion and the gold.
        platform::PreferencesStore store(folder / platform::PreferencesStore::kFileName);
        const auto levels = nlohmann::ordered_json::parse(store.GetString("LEVELS_HISTORY"));
        EXPECT_EQ(levels["completeLevelsCounter"]["Value"], 1);
        const auto resources = nlohmann::ordered_json::parse(store.GetString("USER_RESOURCE"));
        EXPECT_EQ(resources["resources"][5]["count"], gold);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace rr::app
