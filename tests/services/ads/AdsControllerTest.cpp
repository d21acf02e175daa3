/*
 * Drives the advertisement controller through its commands and through a scripted agent, and
 * checks the statuses it reports, the calls the agent records and the lines in the log. Much of it
 * is about time: closing an advertisement shuts the interstitial gate for a delay, reload requests
 * and banner commands are debounced, and a maintenance pass repeats every 30 s. Tests move
 * simulated time just short of a limit and then just past it. The configuration, the editor flag
 * and the agent have to be in place before the controller is built, because its constructor
 * already starts the agent and requests the first loads.
 */
#include "services/ads/AdsController.h"

#include "game/ads/AdsMessages.h"
#include "platform/ads/AdsMediation.h"
#include "platform/core/Application.h"
#include "platform/rx/MessageBroker.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rr::services {
namespace {

using game::AdsStatus;
using game::AdsStatusData;
using game::AdsType;
using platform::AdsAgent;
using platform::AdsMediation;
using platform::Application;
using platform::LogLevel;
namespace rx = platform::rx;

constexpr const char* kGateLine = "ADS isInterstitialAvailable";

// A controller over a fresh configuration, with every status it reports recorded. `device` turns
// the editor flag off; `withAgent` installs the stand-in agent first.
class AdsControllerTest : public test::EngineFixture {
protected:
    // Sets the environment first, since the constructor reads it. The recorder subscribes after
    // construction, so a status reported inside the constructor would not be in the list. Tests
    // that change the configuration for the start must do so before this call.
    void Start(bool device, bool withAgent) {
        Application::SetEditor(!device);
        if (withAgent) agent = AdsMediation::InstallAgent();
        controller = std::make_shared<AdsController>(config);
        subscriptions.push_back(controller->AdsStatusNotification().Subscribe(
            [this](const AdsStatusData& s) { statuses.push_back(s); }));
    }
    void StartOnDevice() { Start(true, true); }

    void TearDown() override {
        // The subscriptions go first, then the controller, and the engine last, because the
        // controller has timers running on it. A test may have destroyed the controller already,
        // so disposing a subscription has to work without it.
        for (auto& s : subscriptions)
            s->Dispose();
        controller.reset();
        EngineFixture::TearDown();
    }

    // Keeps the order of arrival, so a whole sequence of one type can be compared even when
    // statuses of other types came in between.
    std::vector<AdsStatus> StatusesOf(AdsType type) const {
        std::vector<AdsStatus> out;
        for (const auto& s : statuses)
            if (s.Type == type) out.push_back(s.Status);
        return out;
    }
    // Makes the agent close an interstitial now: a ready one is shown and closed at once.
    void CloseInterstitialOnAgent() {
        // The show goes straight to the agent, past the controller's own gate, so it works while
        // the gate is shut; the controller learns of it from the agent's events. The zero length
        // stays in the script, so later shows in the same test close at once too. The show uses up
        // the ready interstitial, which is why callers make another one ready before they look at
        // the gate.
        agent->script().showSeconds = 0.0;
        agent->MakeInterstitialReady();
        agent->ShowInterstitial("Setup");
        StepFrames(2);
    }
    // Reading the value also writes the gate's inputs to the log, which the editor test below
    // relies on.
    bool GateOpen() { return controller->IsInterstitialAvailable().Value(); }

    // Built anew for each test. A test may set it to null before Start to see the controller fall
    // back to its defaults.
    std::shared_ptr<game::AdsConfiguration> config = std::make_shared<game::AdsConfiguration>();
    std::shared_ptr<AdsAgent> agent;
    std::shared_ptr<AdsController> controller;
    std::vector<AdsStatusData> statuses;
    std::vector<rx::DisposablePtr> subscriptions;
};

TEST_F(AdsControllerTest, StartsTheAgentWithTheAndroidKeyAndPreloadsAnInterstitial) {
    // The two keys differ, so taking the wrong one would show in the agent's key.
    config->androidKey = "0a1b2c3d";
    config->iosKey = "ffffffff";
    StartOnDevice();
    EXPECT_EQ(agent->AppKey(), "0a1b2c3d");
    EXPECT_EQ(agent->Count(AdsAgent::Call::LoadInterstitial), 1u);
    EXPECT_EQ(agent->Count(AdsAgent::Call::LoadBanner), 0u) << "the banner is off by default";
}

TEST_F(AdsControllerTest, MissingConfigurationIsLoggedAndDefaultsServe) {
    config = nullptr;
    Start(false, false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no ads configuration"));
    // The request gets through on default settings alone. Just Rewarded is expected, because the
    // simulated close needs a time step.
    controller->ShowRewardedCommand().Execute("DeathScreen");
    EXPECT_EQ(StatusesOf(AdsType::Rewarded), std::vector<AdsStatus>{AdsStatus::Rewarded});
}

TEST_F(AdsControllerTest, InterstitialClosedAtZeroKeepsTheGateShutForTheDelay) {
    StartOnDevice();
    SetFrameDelta(0.1);
    CloseInterstitialOnAgent();
    // With an interstitial ready, a missing one cannot be the reason for the refusal below.
    // Clearing the record drops the helper's own show, so the count starts from zero.
    agent->MakeInterstitialReady();
    agent->ClearRecord();

    // The default delay is 60 s: at about 59 s the request is refused and nothing reaches the
    // agent, and at about 60.5 s the same command goes through with its placement.
    StepSeconds(59.0);
    controller->ShowInterstitialCommand().Execute("DeathScreen");
    EXPECT_EQ(agent->Count(AdsAgent::Call::ShowInterstitial), 0u);
    EXPECT_TRUE(log.Contains("delayPassed : False"));

    StepSeconds(1.5);
    controller->ShowInterstitialCommand().Execute("CompleteScreen");
    ASSERT_EQ(agent->Count(AdsAgent::Call::ShowInterstitial), 1u);
    EXPECT_EQ(agent->Recorded().back().argument, "CompleteScreen");
    EXPECT_TRUE(log.Contains("ADS: INTERSTITIAL CALL DELAY PASSED"));
}

TEST_F(AdsControllerTest, FirstDelayTimerToRunOutOpensTheGate) {
    StartOnDevice();
    SetFrameDelta(0.1);
    agent->script().showSeconds = 0.0;
    controller->ShowRewardedCommand().Execute("DeathScreen"); // rewarded closes at about 0
    StepFrames(2);
    ASSERT_EQ(StatusesOf(AdsType::Rewarded).back(), AdsStatus::Closed);
    StepSeconds(30.0);
    CloseInterstitialOnAgent(); // interstitial closes at about 30
    agent->MakeInterstitialReady();

    // The rewarded timer started at about 0 and ends at 60; the interstitial one started at about
    // 30 and would end at 90. The gate is shut at about 59 and open at about 61, so the second
    // close neither restarts nor extends the first timer.
    StepSeconds(29.0);
    EXPECT_FALSE(GateOpen());
    StepSeconds(1.5);
    EXPECT_TRUE(GateOpen());
}

TEST_F(AdsControllerTest, ChangedDelayAppliesToTheNextCloseOnly) {
    StartOnDevice();
    SetFrameDelta(0.1);
    CloseInterstitialOnAgent();
    // The delay is read when an advertisement closes. The first timer is already running on 60 s,
    // so at 45 s the gate is still shut, although 30 s have long passed, and it opens by 61 s.
    config->InterstitialDelay().SetValue(30.0f);
    agent->MakeInterstitialReady();
    StepSeconds(45.0);
    EXPECT_FALSE(GateOpen()) << "the running timer keeps its 60 s";
    StepSeconds(16.0);
    EXPECT_TRUE(GateOpen());

    CloseInterstitialOnAgent();
    agent->MakeInterstitialReady();
    // This close came after the change, so its timer takes 30 s: shut at about 29 s, open at about
    // 30.5 s.
    StepSeconds(29.0);
    EXPECT_FALSE(GateOpen());
    StepSeconds(1.5);
    EXPECT_TRUE(GateOpen());
}

TEST_F(AdsControllerTest, ReloadRequestsAreDebouncedAndSkippedWhenReady) {
    struct Case {
        bool readyBeforeTheLoad;
        std::size_t loads;
    };
    for (const Case c : {Case{false, 1u}, Case{true, 0u}}) {
        SCOPED_TRACE(c.readyBeforeTheLoad);
        // The old controller goes before the engine is reset beneath it. The reset is why the
        // editor flag, the agent and the frame length are set again for each case.
        controller.reset();
        platform::Engine::Reset();
        Application::SetEditor(false);
        agent = AdsMediation::InstallAgent();
        // Loads that never answer keep the interstitial missing and add no failures of their own,
        // which would request further reloads. It has to be set before the constructor makes its
        // first load; that load is then cleared from the record.
        agent->script().interstitialLoad = platform::AdsLoadOutcome::Silent;
        config->reloadInterstitialDelay = 60.0f;
        controller = std::make_shared<AdsController>(config);
        agent->ClearRecord();
        SetFrameDelta(0.1);
        // A show without a loaded interstitial fails, and each failure requests a reload.
        for (int i = 0; i < 3; ++i) {
            agent->ShowInterstitial("x");
            // The failed shows come at 0, 10 and 20 s. Each one restarts the 60 s wait, so a
            // single reload is due at 80 s instead of three from 60 s on.
            StepSeconds(10.0);
        }
        StepSeconds(49.0); // 79 s: 59 s after the last request
        // The maintenance pass preloads at 30 s and 60 s on its own.
        const std::size_t before = agent->Count(AdsAgent::Call::LoadInterstitial);
        EXPECT_EQ(before, 2u);
        if (c.readyBeforeTheLoad) agent->MakeInterstitialReady();
        // This takes the clock from 79 to 81 s, past the debounced reload at 80 s but short of the
        // next maintenance pass at 90 s. A load counted here therefore comes from the reload, and
        // with an interstitial ready there is none.
        StepSeconds(2.0);
        EXPECT_EQ(agent->Count(AdsAgent::Call::LoadInterstitial), before + c.loads);
    }
}

TEST_F(AdsControllerTest, EditorSimulatesARewardedVideoAndItsCloseStartsTheDelay) {
    // An agent is present on purpose: the editor flag must win over it.
    Start(false, true);
    std::vector<AdsStatus> rewarded;
    subscriptions.push_back(
        controller->RewardedStatus().Subscribe([&](AdsStatus s) { rewarded.push_back(s); }));
    controller->ShowRewardedCommand().Execute("CompleteScreen");
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].Placement, std::optional<std::string>("CompleteScreen"));
    EXPECT_EQ(statuses[0].Status, AdsStatus::Rewarded);
    EXPECT_EQ(agent->Count(AdsAgent::Call::ShowRewardedVideo), 0u) << "the editor never asks the agent";

    // The simulated video lasts 2 s: nothing new at 1.9 s, the Closed by 2.1 s, with the placement
    // of the request.
    StepSeconds(1.9);
    EXPECT_EQ(statuses.size(), 1u);
    StepSeconds(0.2);
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[1].Placement, std::optional<std::string>("CompleteScreen"));
    EXPECT_EQ(rewarded, (std::vector<AdsStatus>{AdsStatus::Rewarded, AdsStatus::Closed}));

    // The log is emptied so that the line found below comes from this one read. It says the delay
    // has not passed, as the video has just closed, and yet the gate is open.
    log.Clear();
    EXPECT_TRUE(GateOpen()) << "the editor's gate is always open";
    EXPECT_TRUE(log.Contains("delayPassed : False"));
}

TEST_F(AdsControllerTest, EditorInterstitialIsShownAtOnceAndPublishesNothingOnTheBus) {
    Start(false, false);
    int infos = 0;
    subscriptions.push_back(
        rx::MessageBroker::Default().Receive<game::InterstitialAdInfoMessage>().Subscribe([&] { ++infos; }));
    controller->ShowInterstitialCommand().Execute("Demo");
    // No time step is taken: both statuses arrive inside the command itself, unlike the rewarded
    // video, whose close comes 2 s later.
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(StatusesOf(AdsType::Interstitial),
              (std::vector<AdsStatus>{AdsStatus::Rewarded, AdsStatus::Closed}));
    EXPECT_EQ(statuses[1].Placement, std::optional<std::string>("Demo"));
    EXPECT_TRUE(log.Contains("ADS: force interstitial shown"));
    EXPECT_EQ(infos, 0) << "only an opened interstitial is announced";
}

TEST_F(AdsControllerTest, BannerCommandIsDebouncedPerDirection) {
    Start(false, false);
    // The commands come 15 ms apart, each before the wait of the last one has run out, so none has
    // taken effect when the loop ends. After the pause of 0.2 s the five of them have become one
    // Open.
    for (int i = 0; i < 5; ++i) {
        controller->ShowBannerCommand().Execute(true);
        StepSeconds(0.015);
    }
    EXPECT_TRUE(statuses.empty());
    StepSeconds(0.2);
    // The hide is sent once the show has settled and gets its own wait, so it adds one Closed.
    controller->ShowBannerCommand().Execute(false);
    StepSeconds(0.2);
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[0].Status, AdsStatus::Open);
    EXPECT_EQ(statuses[1].Status, AdsStatus::Closed);
    for (const auto& s : statuses) {
        EXPECT_EQ(s.Type, AdsType::Banner);
        EXPECT_EQ(s.Placement, std::optional<std::string>("")) << "banner statuses carry the empty placement";
    }
}

TEST_F(AdsControllerTest, BannerOnADeviceGoesToTheAgentWithTheConfiguredLayout) {
    config->isBannerEnabled.SetValue(true);
    config->bannerSize = "BANNER";
    config->bannerPosition = 0;
    StartOnDevice();
    // With the banner switched on before the start, the constructor itself loads and displays it;
    // no command was given.
    EXPECT_EQ(agent->Count(AdsAgent::Call::LoadBanner), 1u);
    EXPECT_EQ(agent->Recorded().back().call, AdsAgent::Call::DisplayBanner);
    EXPECT_TRUE(agent->IsBannerShown());
    controller->HideBanner();
    EXPECT_FALSE(agent->IsBannerShown());
    EXPECT_TRUE(statuses.empty()) << "no banner event is reported on a device";

    // The maintenance pass shows the banner again and preloads, the first time after 30 s.
    agent->script().interstitialLoad = platform::AdsLoadOutcome::Silent;
    // The pass falls due at 30 s: no load at 29 s, one at 30.5 s. The argument joins the
    // configured size and position as "BANNER,0".
    agent->ClearRecord();
    SetFrameDelta(0.1);
    StepSeconds(29.0);
    EXPECT_EQ(agent->Count(AdsAgent::Call::LoadBanner), 0u);
    StepSeconds(1.5);
    EXPECT_EQ(agent->Count(AdsAgent::Call::LoadBanner), 1u);
    EXPECT_EQ(agent->Recorded().front().argument, "BANNER,0");
    EXPECT_EQ(agent->Count(AdsAgent::Call::LoadInterstitial), 0u) << "the first load made one ready";

    controller->Dispose();
    // The next pass would come at 60 s and the clock now reaches 61.5 s, so the unchanged count
    // shows that the pass has stopped.
    StepSeconds(31.0);
    EXPECT_EQ(agent->Count(AdsAgent::Call::LoadBanner), 1u) << "disposing stops the maintenance pass";
}

// A failed show never opens, so Failed stands alone, and a video closed early lacks the Rewarded
// between Open and Closed. Each case gets a fresh engine, agent and controller.
TEST_F(AdsControllerTest, AgentOutcomesBecomeRewardedStatuses) {
    struct Case {
        platform::AdsShowOutcome outcome;
        std::vector<AdsStatus> expected;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {platform::AdsShowOutcome::Watched,
         {AdsStatus::Open, AdsStatus::Rewarded, AdsStatus::Closed},
         "RewardedVideoRewardedEvent"},
        {platform::AdsShowOutcome::ClosedEarly,
         {AdsStatus::Open, AdsStatus::Closed},
         "RewardedVideoClosedEvent"},
        {platform::AdsShowOutcome::Fails,
         {AdsStatus::Failed},
         "ADMEDIATION: rewarded error 509: No ads to show"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        statuses.clear();
        controller.reset();
        platform::Engine::Reset();
        StartOnDevice();
        agent->script().rewardedShow = c.outcome;
        controller->ShowRewardedCommand().Execute("UpgradeButtonMenu");
        // Long enough for the whole show, so the last status is the final one and must still carry
        // the placement of the request.
        StepSeconds(3.0);
        EXPECT_EQ(StatusesOf(AdsType::Rewarded), c.expected);
        EXPECT_EQ(statuses.back().Placement, std::optional<std::string>("UpgradeButtonMenu"));
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST_F(AdsControllerTest, DeviceInterstitialOpensAndAnnouncesItself) {
    StartOnDevice();
    int infos = 0;
    subscriptions.push_back(
        rx::MessageBroker::Default().Receive<game::InterstitialAdInfoMessage>().Subscribe([&] { ++infos; }));
    StepSeconds(1.1); // the first load
    // Nothing has closed yet, so no delay is running and the loaded interstitial can be shown. On
    // a device it reports Open and Closed, without the Rewarded of the editor.
    controller->ShowInterstitialCommand().Execute("DeathScreen");
    StepSeconds(3.0);
    EXPECT_EQ(StatusesOf(AdsType::Interstitial),
              (std::vector<AdsStatus>{AdsStatus::Open, AdsStatus::Closed}));
    EXPECT_EQ(statuses.back().Placement, std::optional<std::string>("DeathScreen"));
    EXPECT_EQ(infos, 1);
}

TEST_F(AdsControllerTest, InterstitialLoadFailureIsLoggedThenReported) {
    StartOnDevice();
    // The first start serves to install the agent. The script has to say Fails before a
    // constructor requests its load, so the controller is built a second time and recorded anew.
    agent->script().interstitialLoad = platform::AdsLoadOutcome::Fails;
    controller.reset();
    statuses.clear();
    controller = std::make_shared<AdsController>(config);
    subscriptions.push_back(controller->AdsStatusNotification().Subscribe(
        [this](const AdsStatusData& s) { statuses.push_back(s); }));
    StepSeconds(1.1);
    EXPECT_EQ(StatusesOf(AdsType::Interstitial), std::vector<AdsStatus>{AdsStatus::Failed});
    EXPECT_FALSE(statuses.back().Placement.has_value()) << "no interstitial was requested yet";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ADMEDIATION: interstitial error 509"));
}

TEST_F(AdsControllerTest, AvailabilityFollowsTheAgentAndTheSwitch) {
    StartOnDevice();
    EXPECT_TRUE(controller->IsRewardedAvailable().Value());
    agent->SetRewardedVideoAvailable(false);
    // The agent's change alone produces a status, without any request.
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].Status, AdsStatus::Unavaiable);
    EXPECT_FALSE(statuses[0].Placement.has_value()) << "before any rewarded request the placement is none";
    EXPECT_FALSE(controller->IsRewardedAvailable().Value());

    agent->SetRewardedVideoAvailable(true);
    EXPECT_TRUE(controller->IsRewardedAvailable().Value());
    // Availability needs both the agent and the switch: the agent has a video at this point, but
    // the switch turns the value off.
    config->IsRewardedEnabled().SetValue(false);
    EXPECT_FALSE(controller->IsRewardedAvailable().Value());

    // A request while switched off is answered with a status that names its placement, and the
    // agent is not asked.
    controller->ShowRewardedCommand().Execute("DeathScreen");
    EXPECT_EQ(statuses.back().Status, AdsStatus::Unavaiable);
    EXPECT_EQ(statuses.back().Placement, std::optional<std::string>("DeathScreen"));
    EXPECT_EQ(agent->Count(AdsAgent::Call::ShowRewardedVideo), 0u);
}

TEST_F(AdsControllerTest, WithoutAnAgentRewardedIsSimulatedAndInterstitialsAreDropped) {
    Start(true, false);
    // The property says unavailable, yet the request is not refused: without an agent it is
    // simulated as in the editor, with the close after 2 s.
    EXPECT_FALSE(controller->IsRewardedAvailable().Value());
    controller->ShowRewardedCommand().Execute("DoubleTimeReward");
    StepSeconds(2.1);
    EXPECT_EQ(StatusesOf(AdsType::Rewarded),
              (std::vector<AdsStatus>{AdsStatus::Rewarded, AdsStatus::Closed}));

    controller->ShowInterstitialCommand().Execute("DeathScreen");
    EXPECT_TRUE(StatusesOf(AdsType::Interstitial).empty()) << "the gate needs an agent outside the editor";
    controller->ShowBanner();
    controller->HideBanner();
    // Without an agent outside the editor, showing the banner reports Open, while hiding it
    // reports nothing.
    EXPECT_EQ(StatusesOf(AdsType::Banner), std::vector<AdsStatus>{AdsStatus::Open});
}

TEST_F(AdsControllerTest, DisabledInterstitialReportsUnavailableInTheEditor) {
    config->IsInterstitialEnabled().SetValue(false);
    Start(false, false);
    controller->ShowInterstitialCommand().Execute("CheatInterstitial");
    // The single status shows that the simulated interstitial does not run when the switch is off.
    EXPECT_EQ(StatusesOf(AdsType::Interstitial), std::vector<AdsStatus>{AdsStatus::Unavaiable});
}

TEST_F(AdsControllerTest, ClicksReachTheCurrentCallbacks) {
    StartOnDevice();
    int rewardedClicks = 0;
    int interstitialClicks = 0;
    agent->ClickRewardedVideo(); // no callback yet: nothing happens
    controller->SetRewardedClicked([&] { ++rewardedClicks; });
    controller->SetInterstitialClicked([&] { ++interstitialClicks; });
    agent->ClickRewardedVideo();
    agent->ClickInterstitial();
    agent->ClickInterstitial();
    // One of two clicks counts: the click made before a callback was set is dropped, not kept for
    // later.
    EXPECT_EQ(rewardedClicks, 1);
    EXPECT_EQ(interstitialClicks, 2);
    EXPECT_TRUE(statuses.empty());
}

TEST_F(AdsControllerTest, DisposeUnhooksTheAgentButAScheduledSimulatedCloseArrives) {
    Start(false, true);
    controller->ShowRewardedCommand().Execute("Demo");
    controller->Dispose();
    agent->SetRewardedVideoAvailable(false);
    // The one status is the Rewarded of the request. Were the agent still hooked up, its change
    // would have added an Unavaiable.
    EXPECT_EQ(statuses.size(), 1u) << "agent events no longer reach the controller";
    StepSeconds(2.1);
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[1].Status, AdsStatus::Closed);
    // The status stream outlives Dispose long enough to carry the scheduled close, but a new
    // command no longer has an effect.
    controller->ShowRewardedCommand().Execute("Demo");
    EXPECT_EQ(statuses.size(), 2u);
}

TEST_F(AdsControllerTest, ControllerDestroyedWithPendingTimersIsSafe) {
    Start(false, true);
    controller->ShowRewardedCommand().Execute("Demo");
    controller->ShowInterstitialCommand().Execute("Demo");
    controller.reset();
    StepSeconds(61.0);
    // The rewarded request gave one status and the interstitial two, all before the controller was
    // destroyed. The video's close, due at 2 s, would be a fourth; unlike after Dispose it does
    // not arrive. The 61 s also run past the 60 s delay timer, so no pending callback may touch
    // the destroyed controller.
    EXPECT_EQ(statuses.size(), 3u);
}

} // namespace
} // namespace rr::services
