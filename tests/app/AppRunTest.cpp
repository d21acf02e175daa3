/*
 * Runs the whole app inside the test process through RunApp, with the arguments a user would type,
 * and checks the exit code, the JSON line on stdout, the last line on stderr and the files left in
 * the data folder. The engine, the default preferences store, the content check and the template
 * registry are shared by the process, so a test that changes one resets it or works in a child
 * process. The usual order is to prepare a folder, capture the output, run, collect the output,
 * reset the engine and only then check.
 */
#include "app/App.h"
#include "content/GameContent.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/io/FileLock.h"
#include "platform/io/PreferencesStore.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace rr::app {
namespace {

TEST(AppRun, BootsRunsTheSimulatedTimeAndPrintsOneJsonLine) {
    const auto folder = std::filesystem::temp_directory_path() / "rr-app-run-test";
    // The folder name is fixed, so a run that was cut short may have left a profile behind; the
    // zero counts expected below need a fresh one.
    std::filesystem::remove_all(folder);
    // The arguments are string views, so this string has to live until RunApp returns.
    const std::string dir = folder.string();
    const std::vector<std::string_view> args = {"rescue-run", "--data-dir", dir, "--seconds",
                                                "0.5",        "--seed",     "7"};

    testing::internal::CaptureStdout();
    const int code = RunApp(args);
    const std::string out = testing::internal::GetCapturedStdout();
    // Reset before the first assertion, because a failing ASSERT leaves the test at once and would
    // hand the used engine to the next one.
    platform::Engine::Reset();

    ASSERT_EQ(code, 0);
    ASSERT_FALSE(out.empty());
    // The first newline must also be the last character: for "{}" and a newline, position 2 of
    // size 3. A missing newline fails too, as npos never equals size - 1.
    EXPECT_EQ(out.find('\n'), out.size() - 1) << "exactly one line";
    // The ordered variant keeps members as they were printed; the plain json type would sort them
    // and the order check below would mean nothing.
    const auto line = nlohmann::ordered_json::parse(out);
    // The game's members first, then the run's.
    std::vector<std::string> members;
    for (const auto& [key, value] : line.items())
        members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"state", "level", "completed_levels", "outcome",
                                                 "zombies_killed", "distance", "health", "max_health",
                                                 "survivors_saved", "survivors_registered", "shots", "rewards",
                                                 "levels", "upgrades_bought", "frames", "seconds", "profile",
                                                 "saved"}));
    EXPECT_EQ(line["outcome"], "timeout");
    EXPECT_EQ(line["completed_levels"], 0);
    EXPECT_EQ(line["rewards"], nlohmann::ordered_json::object());
    EXPECT_EQ(line["state"], "Gameplay");
    EXPECT_EQ(line["level"],
              nlohmann::ordered_json::parse(R"({"id":1,"episode":1,"number":1,"scene":"Level_001"})"));
    // Half a simulated second at 60 frames a second.
    EXPECT_EQ(line["frames"], 30);
    // A level cut off by the time limit is still listed, with its outcome and zero counts,
    // although it does not count as completed.
    EXPECT_EQ(line["levels"], nlohmann::ordered_json::parse(
                                  R"([{"id":1,"outcome":"timeout","zombies_killed":0,"survivors_saved":0,"rewards":{}}])"));
    EXPECT_EQ(line["upgrades_bought"], 0);
    // Every survivor of the level announces itself on its first frame; none is reached yet.
    EXPECT_GT(line["survivors_registered"].get<int>(), 0);
    EXPECT_EQ(line["survivors_saved"], 0);
    EXPECT_DOUBLE_EQ(line["seconds"].get<double>(), 0.5);
    EXPECT_EQ(line["profile"], (folder / "prefs.json").string());
    EXPECT_EQ(line["saved"], true);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    std::filesystem::remove_all(folder);
}

// What one run leaves for the checks: the exit code and everything written to each stream.
struct RunResult {
    int code;
    std::string out;
    std::string err;
};

// Runs the app briefly on the given folder and collects its output, resetting the engine before
// returning so that callers can assert freely. The extra arguments go after the standard ones; the
// stop signal test thereby passes --seconds twice, 0.2 and then 60, and counts on the later one.
RunResult RunOn(const std::filesystem::path& folder, std::vector<std::string_view> extra = {}) {
    const std::string dir = folder.string();
    std::vector<std::string_view> args = {"rescue-run", "--data-dir", dir, "--seconds", "0.2"};
    args.insert(args.end(), extra.begin(), extra.end());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    RunResult result;
    result.code = RunApp(args);
    result.out = testing::internal::GetCapturedStdout();
    result.err = testing::internal::GetCapturedStderr();
    platform::Engine::Reset();
    return result;
}

// The last line the app wrote to stderr: the one that says why a run failed.
std::string LastLine(const std::string& text) {
    // Trailing newlines are skipped first, so the final line break does not yield an empty line.
    // For "a", newline, "b", newline, end is 2 and start is 1, which gives one character from
    // position 2: "b". Text that is empty or all newlines gives an empty string, and a single line
    // starts at 0.
    const auto end = text.find_last_not_of('\n');
    if (end == std::string::npos) return {};
    const auto start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// Each case sets up one obstacle, runs the app on it and expects exit code 1 with the reason in
// the last line on stderr. The first two stop before any result is printed; the last one plays on
// and fails only at the save.
TEST(AppRun, FailuresStopWithOneLineAndANonZeroExit) {
    test::TempFolder temp;
    struct Case {
        const char* what;
        std::function<std::filesystem::path()> prepare; // the data folder to run on
        const char* line;                               // in the last line on stderr
        bool ran;                                       // whether the run went on and printed its line
    };
    // Declared outside the cases so that the lock taken by the first one is still held while the
    // app runs. It is released before the temporary folder goes, as locals are destroyed in
    // reverse order.
    std::unique_ptr<platform::FileLock> held;
    // The preparations are functions, so each obstacle is created just before its own run.
    const Case cases[] = {
        {"a second instance on one data folder",
         [&] {
             std::string error;
             held = platform::FileLock::TryAcquire(temp / "busy" / "rescue-run.lock", error);
             return temp / "busy";
         },
         "held by another running instance", false},
        {"a data folder that cannot be made",
         [&] {
             // A path below a regular file can never become a directory, whatever permissions the
             // test runs with.
             std::ofstream(temp / "plain-file") << "x";
             return temp / "plain-file" / "data";
         },
         "cannot use the data folder", false},
        {"a profile that cannot be saved",
         [&] {
             // A directory takes the name of the profile file, so the folder itself is usable but
             // the profile cannot be written.
             std::filesystem::create_directories(temp / "no-save" / "prefs.json");
             return temp / "no-save";
         },
         "the progress could not be saved", true},
    };
    for (const auto& c : cases) {
        const auto result = RunOn(c.prepare());
        EXPECT_EQ(result.code, 1) << c.what;
        EXPECT_NE(LastLine(result.err).find(c.line), std::string::npos)
            << c.what << ": " << LastLine(result.err);
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix.
        EXPECT_EQ(LastLine(result.err).rfind("rescue-run: ", 0), 0u) << c.what;
        EXPECT_EQ(!result.out.empty(), c.ran) << c.what;
        if (c.ran) {
            // A failed save does not suppress the result line; the line itself reports it.
            EXPECT_EQ(nlohmann::ordered_json::parse(result.out)["saved"], false) << c.what;
        }
    }
}

// A half-written temporary file from an earlier save must be gone after the next run, with a
// proper profile in place.
TEST(AppRun, ALeftoverTemporaryFileIsRemovedAtStart) {
    test::TempFolder temp;
    std::filesystem::create_directories(temp / "data");
    std::ofstream(temp / "data" / "prefs.json.tmp-99999-0") << "{half";
    const auto result = RunOn(temp / "data");
    EXPECT_EQ(result.code, 0);
    EXPECT_FALSE(std::filesystem::exists(temp / "data" / "prefs.json.tmp-99999-0"));
    EXPECT_TRUE(std::filesystem::exists(temp / "data" / "prefs.json"));
}

TEST(AppRun, AStopSignalEndsTheRunAndSavesIt) {
    // Each signal gets its own folder and its own run, so the saved profile checked at the end
    // comes from that signal's run.
    for (const int signal : {SIGINT, SIGTERM}) {
        test::TempFolder temp;
        // The delay gives the app time to start handling signals. The signal goes to the whole
        // test process, which SIGINT and SIGTERM would end by default.
        std::thread sender([signal] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            ::kill(::getpid(), signal);
        });
        const auto result = RunOn(temp.path(), {"--realtime", "--seconds", "60"});
        // Joined before any assertion: leaving the scope with a joinable thread would terminate
        // the process.
        sender.join();
        EXPECT_EQ(result.code, 0) << signal;
        ASSERT_FALSE(result.out.empty()) << signal;
        const auto line = nlohmann::ordered_json::parse(result.out);
        EXPECT_EQ(line["saved"], true) << signal;
        // Well below the 60 seconds asked for, which shows that the signal ended the run and not
        // the time limit.
        EXPECT_LT(line["seconds"].get<double>(), 30.0) << signal;
        EXPECT_TRUE(std::filesystem::exists(temp / "prefs.json")) << signal;
    }
}

TEST(AppRun, AnAuthoredFileWithAProblemStopsTheBootBeforeTheGameStarts) {
    test::TempFolder temp;
    // Replaces the content check with one that reports two made-up problems, so no broken file has
    // to exist.
    SetContentCheck([] {
        return std::vector<content::AuthoredFileProblem>{
            {"templates/late.json", "templates/late.json: unknown field 'speeed'"},
            {"quests/other.json", "other"}};
    });
    const auto result = RunOn(temp.path());
    // Taken out before the expectations so that the made-up problems do not reach later tests.
    SetContentCheck(nullptr);
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.out.empty());
    // The message counts both problems but quotes only the first. The path appears twice because
    // the problem's own text begins with it.
    EXPECT_EQ(LastLine(result.err), "rescue-run: the authored content has 2 problems, the first in "
                                    "templates/late.json: templates/late.json: unknown field 'speeed'");
    EXPECT_FALSE(std::filesystem::exists(temp / "prefs.json")) << "nothing was started or saved";
}

// Boots with a "GameManager" template that cannot be loaded; answers the app's exit code.
int BootWithoutAGameManager(const std::string& dir) {
    // The regular content goes in first, so that the broken template is the later registration
    // under its name.
    content::GameContent::Register();
    // The factory succeeds but returns an empty reference, so the failure shows only when the boot
    // asks for the object.
    platform::Resources::RegisterTemplate("GameManager",
                                          [] { return platform::Ref<platform::GameObject>(); });
    const std::vector<std::string_view> args = {"rescue-run", "--data-dir", dir, "--seconds", "30"};
    return RunApp(args);
}

// The child leaves through _Exit, which passes on the app's exit code without running destructors
// or exit handlers; the parent's TempFolder removes the folder. The pattern is matched against the
// child's stderr. GoogleTest runs suites whose names end in DeathTest ahead of the others.
TEST(AppRunDeathTest, AGameThatCannotBootStopsAtOnce) {
    test::TempFolder temp;
    // In a child process: the broken template must not outlive this test.
    EXPECT_EXIT(std::_Exit(BootWithoutAGameManager(temp.path().string())), ::testing::ExitedWithCode(1),
                "rescue-run: the game could not start: .*GameManager");
}

// No --seconds is given, so the run has to end through the level count. It must finish with the
// vehicle still alive and at least one zombie killed.
TEST(AppRun, AFreshRunPlaysTheFirstLevelToTheFinishRunningZombiesOver) {
    const auto folder = std::filesystem::temp_directory_path() / "rr-app-run-level-test";
    std::filesystem::remove_all(folder);
    const std::string dir = folder.string();
    const std::vector<std::string_view> args = {"rescue-run", "--data-dir", dir, "--log-level", "error",
                                                "--levels", "1"};

    testing::internal::CaptureStdout();
    const int code = RunApp(args);
    const std::string out = testing::internal::GetCapturedStdout();
    platform::Engine::Reset();
    // The checks need only the captured text, so the folder can go before an assertion has the
    // chance to leave the test early.
    std::filesystem::remove_all(folder);

    ASSERT_EQ(code, 0);
    const auto line = nlohmann::ordered_json::parse(out);
    EXPECT_EQ(line["outcome"], "finish") << out;
    EXPECT_GT(line["zombies_killed"].get<int>(), 0) << out;
    EXPECT_GT(line["health"].get<double>(), 0.0) << out;
}

TEST(AppRun, AFreshPlayerFinishesTheFirstLevelAndReachesTheMenuWithItsRewards) {
    const auto folder = std::filesystem::temp_directory_path() / "rr-app-loop-test";
    std::filesystem::remove_all(folder);
    const std::string dir = folder.string();
    // The same seed is played twice, without and with doubled rewards. Each pass has its own lower
    // bound for gold; the two amounts are not compared with each other.
    for (const bool doubled : {false, true}) {
        SCOPED_TRACE(doubled ? "doubled" : "plain");
        // Cleared for each pass as well, or the doubled run would continue from the plain run's
        // profile instead of the first level.
        std::filesystem::remove_all(folder);
        // Each run is a new process: the store is read from its folder again.
        platform::PreferencesStore::ResetDefault();
        std::vector<std::string_view> args = {"rescue-run", "--data-dir", dir, "--seed", "7", "--levels", "1"};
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
        // Lower bounds, because gold earned on the road may come on top; the exact amount is
        // compared with the saved profile below.
        EXPECT_GE(gold, doubled ? 200 : 100);
        EXPECT_LT(line["seconds"].get<double>(), 120.0) << "the run ends once the menu is open";
        // The saved profile holds the completion and the gold.
        platform::PreferencesStore store(folder / platform::PreferencesStore::kFileName);
        const auto levels = nlohmann::ordered_json::parse(store.GetString("LEVELS_HISTORY"));
        EXPECT_EQ(levels["completeLevelsCounter"]["Value"], 1);
        const auto resources = nlohmann::ordered_json::parse(store.GetString("USER_RESOURCE"));
        // The entry is found by its position in the saved list, so a change to that order breaks
        // this check. The total equals the run's reward only because the profile started out
        // empty.
        EXPECT_EQ(resources["resources"][5]["count"], gold);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace rr::app

namespace rr::app {
namespace {

// Two runs share one folder. The first plays levels 1 to 5 and the second must pick up at 6, which
// proves that progress passes through the saved profile.
TEST(AppRun, AFreshFolderPlaysTheFirstEpisodeThroughTheMenusAndTheNextRunGoesOnFromTheSecond) {
    test::TempFolder temp;
    const auto run = [&] {
        // Drops the store held in memory, so the second run reads its progress from the folder as
        // a new process would. The folder is deliberately not cleared here.
        platform::PreferencesStore::ResetDefault();
        const std::string dir = temp.path().string();
        const std::vector<std::string_view> args = {"rescue-run", "--data-dir", dir, "--seed", "7",
                                                    "--log-level", "error"};
        testing::internal::CaptureStdout();
        const int code = RunApp(args);
        const auto line = nlohmann::ordered_json::parse(testing::internal::GetCapturedStdout());
        platform::Engine::Reset();
        // An ASSERT cannot be used here: it returns without a value, and this lambda returns the
        // parsed line.
        EXPECT_EQ(code, 0);
        return line;
    };
    struct Expected {
        std::vector<int> ids;
        int completed;
    };
    // The level list covers one run only, while the completed count comes from the profile and
    // adds up: 5 after the first run, 10 after the second.
    for (const Expected& expected : {Expected{{1, 2, 3, 4, 5}, 5}, Expected{{6, 7, 8, 9, 10}, 10}}) {
        const auto line = run();
        SCOPED_TRACE(line.dump());
        std::vector<int> ids;
        for (const auto& level : line["levels"]) {
            // Added before the size check below, so the size is this level's place in the run:
            // places 1 to 4 must have kills, and at 5 the check is skipped.
            ids.push_back(level["id"].get<int>());
            EXPECT_EQ(level["outcome"], "finish");
            // The episode's last level is its boss's, with no zombies on the road.
            if (ids.size() < expected.ids.size()) {
                EXPECT_GT(level["zombies_killed"].get<int>(), 0);
            }
            EXPECT_GE(level["rewards"]["Gold"].get<int>(), 1);
        }
        EXPECT_EQ(ids, expected.ids);
        EXPECT_EQ(line["completed_levels"], expected.completed);
        EXPECT_EQ(line["state"], "Menu");
    }
}

} // namespace
} // namespace rr::app
