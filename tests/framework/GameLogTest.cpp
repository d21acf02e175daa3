/*
 * Checks the text and level of the lines that the shared logger and a separate one write into the
 * fixture's captured log. Runtime lines carry a local time and a numbered prefix and can be
 * switched off; error lines carry the bare message and get through regardless.
 */
#include "framework/logging/GameLog.h"

#include "framework/logging/GameLogger.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace rr::framework {
namespace {

using platform::LogLevel;

class GameLogTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // 06:03:07 UTC, shown in a zone two hours ahead.
        platform::Application::SetClock((6 * 3600 + 187) * 1000LL, 7200);
    }
};

TEST_F(GameLogTest, RuntimeLineCarriesLocalTimeAndPrefix) {
    GameLog::LogRuntime("GameBoot");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text, "08:03:07 :[GameLog #0]: GameBoot");
    EXPECT_EQ(GameLog::Logger().LogPrefix(), "[GameLog #0]:");
}

TEST_F(GameLogTest, DisabledLoggerDropsRuntimeLinesButNotErrors) {
    GameLogger logger("PlayerData");
    logger.Enabled = false;
    logger.LogRuntime("hidden");
    logger.Log("never written");
    auto destroyed = platform::GameObject::Create("Gone");
    platform::DestroyImmediate(destroyed);
    // A destroyed context object does not keep the message from being written.
    logger.LogError("Missing vehicle", destroyed);
    logger.LogError(std::runtime_error("Bad record"));

    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "Missing vehicle");
    EXPECT_EQ(log.Lines()[1].text, "Bad record");
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);

    // The shared logger switched off stays off until the world is reset.
    GameLog::Logger().Enabled = false;
    GameLog::LogRuntime("hidden");
    platform::Engine::Reset();
    GameLog::LogRuntime("shown");
    // The reset turned the logger on again but kept the two captured error lines, hence three.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_NE(log.Lines()[2].text.find("shown"), std::string::npos);
}

TEST_F(GameLogTest, FormattedErrorLines) {
    GameLog::LogErrorFormat("{0} of {1}: {2}", true, 1.1f, "Gold");
    // Placeholders go by number, not position, so the second argument is printed first.
    GameLog::LogErrorFormat("{1}{0}", false, 7);
    // A template that does not fit its arguments is written as it stands.
    GameLog::LogErrorFormat("{3} missing", 1);

    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].text, "True of 1.1: Gold");
    EXPECT_EQ(log.Lines()[1].text, "7False");
    EXPECT_EQ(log.Lines()[2].text, "{3} missing");
}

} // namespace
} // namespace rr::framework
