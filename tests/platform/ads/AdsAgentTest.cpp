/*
 * Drives the installed ads agent through loads and shows and compares the events it raises, in
 * order, with an expected list. The fixture subscribes to the agent's streams and turns each event
 * into a label in `events`; the tests then step time, since answers come later and not from the
 * call itself. What the agent answers is steered by its `script()` and by the rewarded video's
 * availability.
 */
#include "platform/ads/AdsMediation.h"
#include "platform/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::platform {
namespace {

namespace rx = platform::rx;

class AdsAgentTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        agent = AdsMediation::InstallAgent();
        // Builds one handler per label. The handlers capture the fixture, so they must not outlive
        // it.
        auto note = [this](std::string what) { return [this, what] { events.push_back(what); }; };
        subscriptions = {
            agent->InterstitialReady().Subscribe(note("ready")),
            agent->InterstitialOpened().Subscribe(note("interstitial opened")),
            agent->InterstitialClosed().Subscribe(note("interstitial closed")),
            agent->InterstitialShowFailed().Subscribe(note("interstitial show failed")),
            agent->InterstitialLoadFailed().Subscribe(note("interstitial load failed")),
            agent->RewardedVideoOpened().Subscribe(note("rewarded opened")),
            agent->RewardedVideoRewarded().Subscribe(note("rewarded")),
            agent->RewardedVideoClosed().Subscribe(note("rewarded closed")),
            agent->RewardedVideoShowFailed().Subscribe(note("rewarded show failed")),
        };
    }
    // Subscriptions go first, so no handler writes to `events` while the engine is torn down.
    void TearDown() override {
        for (auto& s : subscriptions)
            s->Dispose();
        EngineFixture::TearDown();
    }

    std::shared_ptr<AdsAgent> agent;
    std::vector<std::string> events;
    std::vector<rx::DisposablePtr> subscriptions;
};

TEST_F(AdsAgentTest, AbsentUntilInstalledAndRemovedByReset) {
    EXPECT_TRUE(AdsMediation::Agent());
    Engine::Reset();
    // The fixture still holds its own pointer to the agent here; Reset only clears the installed
    // one.
    EXPECT_FALSE(AdsMediation::Agent());
}

TEST_F(AdsAgentTest, ShowsAnswerInRealTimeEvenWithTheGameClockFrozen) {
    // At this scale 1.1 s of real time is 0.000011 s of game time, so a load timed by the game
    // clock would not be ready below.
    Time::SetTimeScale(0.00001f);
    agent->LoadInterstitial();
    StepSeconds(1.1);
    ASSERT_TRUE(agent->IsInterstitialReady());
    agent->ShowInterstitial("A");
    EXPECT_FALSE(agent->IsInterstitialReady()) << "a show consumes the loaded interstitial";
    agent->ShowRewardedVideo("B");
    StepSeconds(2.1);
    // The two shows overlap: both open before either closes, and the reward arrives before its
    // video closes.
    EXPECT_EQ(events, (std::vector<std::string>{"ready", "interstitial opened", "rewarded opened",
                                                "interstitial closed", "rewarded", "rewarded closed"}));
}

TEST_F(AdsAgentTest, ScriptedFailuresAndSilence) {
    struct Case {
        const char* name;
        void (*script)(AdsAgent&);
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"no interstitial loaded",
         [](AdsAgent& a) { a.ShowInterstitial("A"); },
         {"interstitial show failed"}},
        {"load fails",
         [](AdsAgent& a) {
             a.script().interstitialLoad = AdsLoadOutcome::Fails;
             a.LoadInterstitial();
         },
         {"interstitial load failed"}},
        {"rewarded unavailable",
         [](AdsAgent& a) {
             a.SetRewardedVideoAvailable(false);
             a.ShowRewardedVideo("B");
         },
         {"rewarded show failed"}},
        {"rewarded silent",
         [](AdsAgent& a) {
             a.script().rewardedShow = AdsShowOutcome::Silent;
             a.ShowRewardedVideo("B");
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // All cases share one agent, so script and availability return to their defaults before
        // each.
        agent->script() = {};
        agent->SetRewardedVideoAvailable(true);
        c.script(*agent);
        // Longer than a successful show takes, so an empty list means silence and not a late
        // answer.
        StepSeconds(3.0);
        EXPECT_EQ(events, c.expected);
    }
}

} // namespace
} // namespace rr::platform
