#include "framework/logging/GameLog.h"

#include "framework/logging/GameLogger.h"
#include "framework/logging/LogClock.h"
#include "tests/support/LogCapture.h"

#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>

namespace rr::framework {
namespace {

using platform::LogLevel;

class GameLogTest : public ::testing::Test {
protected:
    GameLogTest() {
        previous_ = LogClock::SetSource([] { return std::chrono::hours(8) + std::chrono::seconds(187); });
    }
    ~GameLogTest() override { LogClock::SetSource(std::move(previous_)); }

    test::LogCapture capture;

private:
    LogClock::Source previous_;
};

TEST_F(GameLogTest, RuntimeLineCarriesLocalTimeAndPrefix) {
    GameLog::LogRuntime("GameBoot");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(capture.Lines()[0].text, "08:03:07 :[GameLog #0]: GameBoot");
    EXPECT_EQ(GameLog::Logger().LogPrefix(), "[GameLog #0]:");
}

TEST_F(GameLogTest, DisabledLoggerDropsRuntimeLinesButNotErrors) {
    GameLogger logger("PlayerData");
    logger.Enabled = false;
    logger.LogRuntime("hidden");
    logger.Log("never written");
    logger.LogError("Missing vehicle");
    logger.LogError(std::runtime_error("Bad record"));

    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "Missing vehicle");
    EXPECT_EQ(capture.Lines()[1].text, "Bad record");
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

TEST_F(GameLogTest, FormattedErrorLines) {
    GameLog::LogErrorFormat("{0} of {1}: {2}", true, 1.1f, "Gold");
    GameLog::LogErrorFormat("{1}{0}", false, 7);
    // A template that does not fit its arguments is written as it stands.
    GameLog::LogErrorFormat("{3} missing", 1);

    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[0].text, "True of 1.1: Gold");
    EXPECT_EQ(capture.Lines()[1].text, "7False");
    EXPECT_EQ(capture.Lines()[2].text, "{3} missing");
}

} // namespace
} // namespace rr::framework
