/*
 * Checks the actions that tell when quests are next renewed, how much time is left until a
 * timestamp, and how far a quest's progress was last seen. The time tests fix the clock and the
 * UTC offset before a one-state machine runs, so the results depend only on the numbers given, and
 * they read the answers from machine variables. The progress test follows a value through the
 * machine and on into the saved preferences text.
 */
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "tests/game/actions/ActionFixture.h"

#include <cstdint>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace rr::game::test {
namespace {

using platform::Application;
using platform::LogLevel;

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;

// Times are Unix seconds in UTC and the offset is in seconds, positive to the east. The expected
// delay runs from now to next, but is 0 when next already lies in the past.
struct NextUpdateCase {
    const char* what;
    int utcOffset;
    std::int64_t lastGeneration;
    std::int64_t now;
    std::int64_t next;
    float delay;
};

class NextQuestUpdateTest : public BootedActionFixture,
                            public ::testing::WithParamInterface<NextUpdateCase> {};

TEST_P(NextQuestUpdateTest, IsTheFirstLocalMidnightAfterTheLastRegeneration) {
    const auto c = GetParam();
    // The clock takes milliseconds, the offset stays in seconds.
    Application::SetClock(c.now * 1000, c.utcOffset);
    Manager().UserProfile()->QuestData()->LastGenerationTime().SetValue(c.lastGeneration);
    // Both outputs start at -1, which no row expects, so an action that wrote nothing would be
    // noticed.
    auto machine = Run(R"({"name": "Timer",
        "variables": [{"name": "at", "type": "float", "value": -1}, {"name": "delay", "type": "float", "value": -1}],
        "states": [{"name": "Go", "actions": [{"type": "GetNextQuestUpdateTime", "StoreTo": {"var": "at"}},
            {"type": "GetNextQuestUpdateTimeDelay", "StoreTo": {"var": "delay"}}]}]})");
    // The expected time is narrowed to float as well. Near 1.7 billion neighbouring floats are 128
    // apart, so only equally rounded values can match.
    EXPECT_EQ(machine->Variables().GetFloat("at"), static_cast<float>(c.next)) << c.what;
    // The delay has to be worked out before narrowing. One second before midnight both times round
    // to the same float, and their difference would be 0 instead of 1.
    EXPECT_EQ(machine->Variables().GetFloat("delay"), c.delay) << c.what;
}

// A multiple of kDay, hence exactly a midnight in UTC: 1728000000.
constexpr std::int64_t kSomeDay = 20000 * kDay;

// Five hours west, 03:00 UTC is 22:00 of the day before, so the next local midnight is 05:00 UTC,
// 7200 seconds on. With a last generation of 0 one hour east, local time is 01:00 and midnight
// follows at 86400 - 3600 = 82800, long past, so the delay is 0. A regeneration exactly at
// midnight waits a full day.
INSTANTIATE_TEST_SUITE_P(
    Table, NextQuestUpdateTest,
    ::testing::Values(
        NextUpdateCase{"a new profile, one hour east", 3600, 0, kSomeDay, kDay - kHour, 0.0f},
        NextUpdateCase{"a new profile, five hours west", -5 * 3600, 0, kSomeDay, 5 * kHour, 0.0f},
        NextUpdateCase{"one second before midnight", 0, kSomeDay - 1, kSomeDay - 1, kSomeDay, 1.0f},
        NextUpdateCase{"at midnight", 0, kSomeDay, kSomeDay, kSomeDay + kDay, 86400.0f},
        NextUpdateCase{"late evening west of UTC", -5 * 3600, kSomeDay + 3 * kHour, kSomeDay + 3 * kHour,
                       kSomeDay + 5 * kHour, 7200.0f}));

struct TimeLeftCase {
    const char* what;
    double stamp;
    const char* format;
    const char* text;
};

class FormatTimeLeftTest : public ActionFixture, public ::testing::WithParamInterface<TimeLeftCase> {};

// Small Unix times, so the float timestamps are exact.
constexpr std::int64_t kNow = 1000000;

TEST_P(FormatTimeLeftTest, ShowsHoursMinutesAndSecondsLeft) {
    const auto c = GetParam();
    // The two-hour offset must not show in the text: a timestamp equal to the clock's UTC seconds
    // gives 00:00:00.
    Application::SetClock(kNow * 1000, 7200);
    // Doubled braces are literal ones for fmt, and the two single pairs take the timestamp and the
    // format. The {0} inside the format survives because inserted text is not parsed again.
    auto machine = Run(fmt::format(R"({{"name": "Timer", "variables": [{{"name": "text", "type": "string"}}],
        "states": [{{"name": "Go", "actions": [{{"type": "FormatTimeLeft", "LocalTimestamp": {},
            "Format": "{}", "StoreTo": {{"var": "text"}}}}]}}]}})",
                                   c.stamp, c.format));
    EXPECT_EQ(machine->Variables().GetString("text"), c.text) << c.what;
}

// 3723.75 seconds are 1 hour, 2 minutes and 3.75 seconds, shown as 01:02:03. Times in the past
// stop at zero instead of turning negative.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatTimeLeftTest,
    ::testing::Values(TimeLeftCase{"25 hours ahead drops the day", kNow + 25 * kHour, "{0}", "01:00:00"},
                      TimeLeftCase{"a fraction is cut", kNow + 3723.75, "Next in {0}!", "Next in 01:02:03!"},
                      TimeLeftCase{"90 seconds past", kNow - 90, "{0}", "00:00:00"},
                      TimeLeftCase{"now", kNow, "{0}", "00:00:00"}));

class FormatTimeLeftFaultTest : public ActionFixture {};

// Only the time is supplied as an argument, so {1} refers to nothing. The action logs this and
// stores the bare time: 1000061 - 1000000 = 61 seconds, or 00:01:01.
TEST_F(FormatTimeLeftFaultTest, ABadTimeFormatIsLoggedAndTheTimeStandsAlone) {
    Application::SetClock(kNow * 1000, 0);
    auto machine = Run(R"({"name": "Timer", "variables": [{"name": "text", "type": "string"}],
        "states": [{"name": "Go", "actions": [{"type": "FormatTimeLeft", "LocalTimestamp": 1000061,
            "Format": "{1} left", "StoreTo": {"var": "text"}}]}]})");
    EXPECT_EQ(machine->Variables().GetString("text"), "00:01:01");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FormatTimeLeft: bad format \"{1} left\""));
}

class LastSeenProgressTest : public BootedActionFixture {};

// Two writes for one quest must leave the later value, both in the variable read back and in the
// saved text.
TEST_F(LastSeenProgressTest, IsStoredSavedAndReadBackWithZeroForAnUnknownQuest) {
    // Past the save throttle of the boot, so the action's save writes at once.
    StepSeconds(1.0);
    auto machine = Run(R"({"name": "Progress",
        "variables": [{"name": "seen", "type": "float", "value": -1}, {"name": "unknown", "type": "float", "value": -1}],
        "states": [{"name": "Go", "actions": [
            {"type": "SetQuestLastSeenProgress", "QuestId": "quest-1", "Value": 0.25},
            {"type": "SetQuestLastSeenProgress", "QuestId": "quest-1", "Value": 0.75},
            {"type": "GetQuestLastSeenProgress", "QuestID": "quest-1", "StoreTo": {"var": "seen"}},
            {"type": "GetQuestLastSeenProgress", "QuestID": "quest-2", "StoreTo": {"var": "unknown"}}]}]})");
    // 0.75 is exact in binary, so comparing for equality holds here.
    EXPECT_EQ(machine->Variables().GetFloat("seen"), 0.75f);
    EXPECT_EQ(machine->Variables().GetFloat("unknown"), 0.0f);
    // The second save falls within the half-second throttle of the first and is written after it.
    StepSeconds(1.0);
    // Reads the stored text itself, which shows that the value was saved and not just kept in
    // memory.
    EXPECT_NE(platform::PreferencesStore::Default().GetString("QUEST_DATA").find("\"quest-1\":0.75"),
              std::string::npos)
        << platform::PreferencesStore::Default().GetString("QUEST_DATA");
}

} // namespace
} // namespace rr::game::test
