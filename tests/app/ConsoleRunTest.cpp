/*
 * Plays a whole run through RunApp while a second thread types console commands into a pipe, as a
 * tester would. The thread follows the game through the log, so it knows when the level plays and
 * when the player has died. After the run the test checks the console's answers on standard error,
 * the result line on standard output and the resources saved in the data folder.
 */
#include "app/App.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/PreferencesStore.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace rr::app {
namespace {

// The log as the run writes it, readable from the thread that plays the tester.
class SharedLog {
public:
    SharedLog() {
        // The sink holds a pointer to this object and may run while another thread waits, so the
        // list is touched only under the mutex.
        previous_ = platform::Log::SetSink([this](platform::LogLevel, std::string_view line) {
            const std::lock_guard lock(mutex_);
            lines_.emplace_back(line);
            changed_.notify_all();
        });
    }
    // Puts the earlier sink back before the members are destroyed; a later log line would
    // otherwise reach a dead object.
    ~SharedLog() { platform::Log::SetSink(previous_); }
    // A copy would not be the object the sink points at, yet its destructor would still restore
    // the earlier sink.
    SharedLog(const SharedLog&) = delete;
    SharedLog& operator=(const SharedLog&) = delete;

    bool WaitFor(const std::string& fragment, std::chrono::seconds limit) {
        std::unique_lock lock(mutex_);
        // The condition is tested before waiting and covers all lines so far, so a fragment logged
        // before the call is found at once. The answer is false only when the limit passes without
        // a match.
        return changed_.wait_for(lock, limit, [&] {
            for (const auto& line : lines_)
                if (line.find(fragment) != std::string::npos) return true;
            return false;
        });
    }

private:
    platform::Log::Sink previous_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
};

// Logged as the level's vehicle is made.
constexpr const char* kLevelPlaying = "Health after upgrade";

void Write(int fd, const std::string& text) {
    // ASSERT_EQ returns from the function it stands in, so this helper has to return void.
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

TEST(ConsoleRun, ATesterGrantsResourcesCompletesLevelsAndKillsThePlayer) {
    test::TempFolder temp;
    const std::string dir = (temp / "data").string();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::string answers;
    int code = -1;
    std::string out;
    {
        // Declared before the thread that uses it, and the thread is joined inside this block, so
        // the log outlives its reader.
        SharedLog log;
        // The tester types the first commands at once and the last one once the level plays.
        std::thread tester([&] {
            // The pipe keeps these lines until the run reads them. The level is set before the
            // levels are completed, which leads to the 3 completed levels expected below.
            Write(fds[1], "Add Resources\nset Level 3\nComplete Levels\nlist\n");
            if (log.WaitFor(kLevelPlaying, std::chrono::seconds(120))) {
                // A kill that lands before the vehicle's start is undone by it; the tester tries again.
                for (int attempt = 0; attempt < 30; ++attempt) {
                    Write(fds[1], "Kill the player\n");
                    // Thirty tries of two seconds each limit this loop to about a minute if the
                    // failure never shows up.
                    if (log.WaitFor("LEVEL STATE Failed", std::chrono::seconds(2))) break;
                }
            }
            // Nobody presses the failure screen's buttons here: the tester ends the run.
            Write(fds[1], "quit\n");
            ::close(fds[1]);
        });
        // The arguments are views, so dir must live until RunApp returns.
        const std::vector<std::string_view> args = {"rescue-run", "--data-dir", dir, "--console", "--editor",
                                                    "--no-autopilot", "--seconds", "120"};
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        // The read end of the pipe takes the place of the tester's keyboard.
        code = RunApp(args, fds[0]);
        out = testing::internal::GetCapturedStdout();
        answers = testing::internal::GetCapturedStderr();
        tester.join();
    }
    ::close(fds[0]);
    platform::Engine::Reset();

    ASSERT_EQ(code, 0) << answers;
    EXPECT_NE(answers.find("console: ran \"Add Resources\""), std::string::npos) << answers;
    EXPECT_NE(answers.find("Level = 3"), std::string::npos) << answers;
    EXPECT_NE(answers.find("console: ran \"Kill the player\""), std::string::npos) << answers;
    const auto line = nlohmann::ordered_json::parse(out);
    EXPECT_EQ(line["outcome"], "failed") << out;
    // Both halves of the run show in one line: the kill gives the outcome, and the completed
    // levels are still counted.
    EXPECT_EQ(line["completed_levels"], 3) << out;

    // Opens the file the run left in its data folder, so the check covers what was saved and not
    // just what was held in memory.
    platform::PreferencesStore saved(temp / "data" / platform::PreferencesStore::kFileName);
    const auto resources = nlohmann::ordered_json::parse(saved.GetString("USER_RESOURCE", "{}"));
    // Searches the whole dumped value for the amount, so the layout of the saved resources doesn't
    // matter.
    EXPECT_NE(resources.dump().find("100"), std::string::npos) << resources.dump();
}

} // namespace
} // namespace rr::app
