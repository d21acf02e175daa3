/*
 * Checks through a `LogCapture` that the static `Log` keeps level and text, filters by minimum
 * level and accepts lines from several threads.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "tests/support/LogCapture.h"

namespace rr::platform {
namespace {

TEST(Log, CapturesLevelsAndContext) {
    test::LogCapture log;
    Log::Info("hello");
    Log::Exception(std::runtime_error("boom"), "Turret");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "hello"));
    // The context is put before the exception's message: "Turret" and "boom" become "Turret:
    // boom".
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Turret: boom"));
}

TEST(Log, MinimumLevelDropsLowerLines) {
    test::LogCapture log;
    Log::SetMinimumLevel(LogLevel::Error);
    Log::Info("dropped");
    Log::Warning("dropped");
    Log::Error("kept");
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(Log, ThreadSafe) {
    test::LogCapture log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 250; ++i) Log::Info("x");
        });
    for (auto& t : threads) t.join();
    // Four threads of 250 lines each; a lost line would leave fewer than 1000.
    EXPECT_EQ(log.Count(LogLevel::Info), 1000u);
}

} // namespace
} // namespace rr::platform
