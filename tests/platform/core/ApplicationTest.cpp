/*
 * Covers the application-wide services: calendar conversion, a clock that can be pinned, pause
 * notification, the advertising identifier, resettable settings and the headless runner. Nearly
 * all of this is static state shared by the process, so the tests set what they need, and one
 * checks that `Engine::Reset` restores the defaults. Frame time is fixed through `SetFrameDelta`,
 * which makes clock and frame counts exact.
 */
#include "platform/core/Application.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Runner.h"
#include "platform/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::platform {
namespace {

class PauseWatcher : public Behaviour {
    RR_COMPONENT(PauseWatcher)

public:
    std::vector<bool> pauses;

protected:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class ApplicationTest : public test::EngineFixture {};

TEST_F(ApplicationTest, CivilTimeFromUnixMillisecondsIn64Bits) {
    struct Case {
        std::int64_t ms;
        int offset;
        CivilTime expected;
    };
    // One millisecond before the epoch must round down to 23:59:59.999 of the day before, not
    // towards zero. 1700000000 s is 22:13:20 UTC on 14 November 2023: three hours ahead is already
    // the 15th at 01:13:20, ten hours behind is 12:13:20 on the 14th. The year 2000 has a 29
    // February because it divides by 400.
    const Case cases[] = {
        {0, 0, {1970, 1, 1, 0, 0, 0, 0, 0}},
        {-1, 0, {1969, 12, 31, 23, 59, 59, 999, 0}},
        {951782400000LL, 0, {2000, 2, 29, 0, 0, 0, 0, 0}},
        {4102444800000LL + 1500, 0, {2100, 1, 1, 0, 0, 1, 500, 0}}, // past the 32-bit limit
        {1700000000000LL, 3 * 3600, {2023, 11, 15, 1, 13, 20, 0, 3 * 3600}},
        {1700000000000LL, -10 * 3600, {2023, 11, 14, 12, 13, 20, 0, -10 * 3600}},
    };
    for (const Case& c : cases) {
        const CivilTime t = Application::ToCivil(c.ms, c.offset);
        EXPECT_EQ(std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond),
                  std::tie(c.expected.year, c.expected.month, c.expected.day, c.expected.hour,
                           c.expected.minute, c.expected.second, c.expected.millisecond))
            << c.ms;
    }
}

TEST_F(ApplicationTest, PinnedClockAdvancesByHandOrWithTheFrames) {
    Application::SetClock(4102444800000LL, 3600);
    EXPECT_EQ(Application::UtcNowUnixSeconds(), 4102444800LL);
    // Midnight UTC with an offset of 3600 s is 01:00 local time.
    EXPECT_EQ(Application::LocalNow().hour, 1);
    // 61000 ms is one minute and one second.
    Application::AdvanceClock(61000);
    EXPECT_EQ(Application::UtcNow().minute, 1);
    // With the last argument true the clock follows the frames: 1000 ms + 4 × 500 ms = 3000 ms.
    Application::SetClock(1000, 0, true);
    SetFrameDelta(0.5);
    StepFrames(4);
    EXPECT_EQ(Application::UtcNowUnixMilliseconds(), 3000);
}

TEST_F(ApplicationTest, PauseReachesComponentsAndListeners) {
    auto w = GameObject::Create("W")->AddComponent<PauseWatcher>();
    std::vector<bool> heard;
    Application::AddPauseListener([&](bool p) { heard.push_back(p); });
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    EXPECT_EQ(w->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Application::isPaused());
}

TEST_F(ApplicationTest, AdvertisingIdentifierAnswersOnTheNextFrame) {
    EXPECT_FALSE(Application::RequestAdvertisingIdentifierAsync([](auto&, bool, auto&) {}))
        << "Linux has none by default";
    Application::SetPlatform(RuntimePlatform::IPhone);
    Application::SetAdvertisingIdentifier("idfa-1", true);
    // Written by the callback one frame later, so it has to stay in scope until then.
    std::string got;
    EXPECT_TRUE(Application::RequestAdvertisingIdentifierAsync(
        [&](const std::string& id, bool, const std::string&) { got = id; }));
    // The request was accepted, but the callback must not run inside the call.
    EXPECT_TRUE(got.empty());
    StepFrames(1);
    EXPECT_EQ(got, "idfa-1");
}

TEST_F(ApplicationTest, SettingsResetWithTheEngine) {
    Application::SetTargetFrameRate(60);
    Application::SetTimeScale(0.00001f);
    Application::SetPersistentDataPath("/tmp/x");
    Engine::Reset();
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FLOAT_EQ(Application::timeScale(), 1.0f);
    EXPECT_TRUE(Application::persistentDataPath().empty());
    EXPECT_FALSE(Application::isEditor());
}

TEST_F(ApplicationTest, HeadlessRunnerStepsTheVirtualClock) {
    SetFrameDelta(0.25);
    // 2 s in steps of 0.25 s are 8 frames; the two that follow bring the count to 10.
    EXPECT_EQ(Runner::RunSeconds(2.0), 8);
    Runner::RunFrames(2);
    EXPECT_EQ(Time::frameCount(), 10);
    // A stop test ends the headless run before its time.
    EXPECT_EQ(Runner::RunSeconds(2.0, [] { return Time::frameCount() >= 11; }), 1);
    EXPECT_EQ(Time::frameCount(), 11);
    Application::SetTargetFrameRate(200);
    // The frame count goes from 11 to 14, so three frames run and the stop test ends the loop long
    // before the 10 s ceiling.
    const auto frames = Runner::RunRealTime(10.0, [] { return Time::frameCount() >= 14; });
    EXPECT_EQ(frames, 3);
    StepFrames(1);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.25, 1e-6) << "the virtual clock is back";
}

} // namespace
} // namespace rr::platform
