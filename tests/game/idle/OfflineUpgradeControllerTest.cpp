/*
 * Checks the idle upgrade's price and reward formulas on their own, then the controller that
 * applies them to a profile. The fixture sets a fixed clock, a wallet, a fake advertisement
 * service and the profile record; a test adjusts gold and away time first and calls Build
 * afterwards, because the controller makes its first check while it is built. Later checks go
 * through UpdateCommand, followed by a time step before the result is read. Gold is paid out by
 * TryApplyReward, either directly or after the fake service has reported a rewarded result.
 */
#include "game/idle/OfflineUpgradeController.h"

#include "game/profile/UserResourcesModel.h"
#include "game/resources/GameResourceController.h"
#include "platform/core/Application.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmDefinition.h"
#include "platform/rx/Subject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace rr::game {
namespace {

using platform::Application;
using platform::LogLevel;
namespace rx = platform::rx;

// The fixture's present time. It still fits the 32-bit field lastActivationTime, whose limit is
// 2,147,483,647, and is multiplied by 1000 for the clock, which takes milliseconds.
constexpr std::int64_t kStart = 1'700'000'000; // Unix seconds

// Stands in for the advertisement service: it records the placements it is asked to show, and a
// test sends the results by hand through Report.
class FakeAds final : public IAdsController {
public:
    FakeAds() {
        // Runs inside the Execute call of whoever asks for the advertisement. With answerAtOnce
        // set, the result therefore arrives before that call has returned.
        subscription = showRewarded.Subscribe([this](const std::string& placement) {
            requests.push_back(placement);
            if (answerAtOnce) Report(placement, AdsStatus::Rewarded);
        });
    }
    // The handler captures this, so it is detached before the members it uses are destroyed.
    ~FakeAds() override { subscription->Dispose(); }

    // Feeds both streams, of which only the first carries the placement. A listener that must tell
    // its own advertisement from another one needs that stream.
    void Report(const std::string& placement, AdsStatus status) {
        statuses.OnNext(AdsStatusData{placement, AdsType::Rewarded, status});
        rewardedStatus.OnNext(status);
    }

    const rx::IObservable<AdsStatusData>& AdsStatusNotification() const override { return statuses; }
    // Interstitial and rewarded availability share one property, so changing it changes both.
    const rx::IReadOnlyReactiveProperty<bool>& IsInterstitialAvailable() override { return available; }
    const rx::IReadOnlyReactiveProperty<bool>& IsRewardedAvailable() const override { return available; }
    const rx::IObservable<AdsStatus>& RewardedStatus() const override { return rewardedStatus; }
    const rx::IObservable<AdsStatus>& InterstitialStatus() const override { return interstitialStatus; }
    rx::ReactiveCommand<std::string>& ShowInterstitialCommand() override { return showInterstitial; }
    rx::ReactiveCommand<std::string>& ShowRewardedCommand() override { return showRewarded; }
    std::function<void()> RewardedClicked() const override { return {}; }
    void SetRewardedClicked(std::function<void()>) override {}
    std::function<void()> InterstitialClicked() const override { return {}; }
    void SetInterstitialClicked(std::function<void()>) override {}
    void ShowBanner() override {}
    void HideBanner() override {}

    rx::Subject<AdsStatusData> statuses;
    rx::Subject<AdsStatus> rewardedStatus;
    rx::Subject<AdsStatus> interstitialStatus;
    rx::ReactiveProperty<bool> available{true};
    rx::ReactiveCommand<std::string> showInterstitial;
    rx::ReactiveCommand<std::string> showRewarded;
    rx::DisposablePtr subscription;
    std::vector<std::string> requests;
    // Read when a request arrives, so it has to be set before the controller asks for an
    // advertisement.
    bool answerAtOnce = false;
};

// Sets only the start reward and leaves the rest at its defaults. With these, one hour away at
// level 1 gives 110 gold, and the upgrade to level 2 costs 105.
std::shared_ptr<IdleUpgradeConfiguration> DefaultConfiguration() {
    auto config = std::make_shared<IdleUpgradeConfiguration>();
    config->upgradeCost = std::make_shared<IdleUpgradeCost>();
    config->upgradeReward = std::make_shared<IdleUpgradeReward>();
    config->upgradeReward->startReward = ResourceData{true, ResourceType::Gold, 100};
    return config;
}

TEST(IdleUpgradeCostTest, PriceGrowsFromTheStartCost) {
    IdleUpgradeCost cost;
    // The prices fit 5 percent growth per level, compounded and rounded to the nearest whole:
    // level 3 is 100 * 1.05 * 1.05 = 110.25, so 110, and level 4 is 115.76, so 116. Level 11 is
    // ten steps up, 162.89, so 163.
    const std::vector<std::pair<std::int32_t, std::int32_t>> prices = {{1, 100}, {2, 105}, {3, 110},
                                                                       {4, 116}, {5, 122}, {11, 163}};
    for (const auto& [level, price] : prices) {
        const auto data = cost.CalculateUpgradeCost(level);
        EXPECT_EQ(data.Count, price) << level;
        EXPECT_EQ(data.Type, ResourceType::Gold);
        EXPECT_FALSE(data.Increase);
    }
    // A far level saturates instead of overflowing.
    EXPECT_EQ(cost.CalculateUpgradeCost(std::numeric_limits<std::int32_t>::max()).Count,
              std::numeric_limits<std::int32_t>::max());
    // A level far below 1 gives a price of zero, not a negative one, which would turn the cost
    // into a gain.
    EXPECT_EQ(cost.CalculateUpgradeCost(std::numeric_limits<std::int32_t>::min()).Count, 0);

    // A start cost of zero or less also gives zero, but the resource type of the start cost is
    // kept.
    for (const std::int32_t start : {0, -5}) {
        cost.startCost = ResourceData{false, ResourceType::Nitro, start};
        EXPECT_EQ(cost.CalculateUpgradeCost(3), (ResourceData{false, ResourceType::Nitro, 0})) << start;
    }
}

class IdleRewardTest : public test::EngineFixture {};

TEST_F(IdleRewardTest, RewardPaysWholeIntervalsAtLeastOneUpToTheCap) {
    struct Case {
        const char* name;
        std::int32_t level;
        std::int64_t afk;
        std::int64_t interval;
        std::int32_t expected;
        bool logged;
    };
    // One interval pays 100 plus 10 per level. At level 1, 2 h 59 min holds two whole hours, so 2
    // * 110 = 220. At level 3, two days would be 48 hours but pay only 24, so 24 * 130 = 3120.
    // Zero or negative away time still pays one interval. An interval of zero or less also pays
    // one, and logs an error.
    const std::vector<Case> cases = {
        {"one hour", 1, 3600, 3600, 110, false},
        {"2 h 59 min", 1, 2 * 3600 + 59 * 60, 3600, 220, false},
        {"two days, capped", 3, 2 * 86400, 3600, 3120, false},
        {"no time at all", 1, 0, 3600, 110, false},
        {"clock went back", 2, -5000, 3600, 120, false},
        {"interval 0", 1, 7200, 0, 110, true},
        {"negative interval", 1, 7200, -60, 110, true},
        {"huge product saturates", std::numeric_limits<std::int32_t>::max(), 86400, 1,
         std::numeric_limits<std::int32_t>::max(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by the cases, so without this an error from the "interval 0" case
        // would be counted again in the next one.
        log.Clear();
        IdleUpgradeReward reward;
        // The first field is false here and true in the expected result, so CalculateReward has to
        // set it itself and not copy it from the start reward.
        reward.startReward = ResourceData{false, ResourceType::Gold, 100};
        reward.rewardInterval = c.interval;
        const auto data = reward.CalculateReward(c.level, c.afk);
        EXPECT_EQ(data, (ResourceData{true, ResourceType::Gold, c.expected}));
        EXPECT_EQ(log.Count(LogLevel::Error), c.logged ? 1u : 0u);
    }
}

class OfflineUpgradeControllerTest : public test::EngineFixture {
protected:
    // Leaves the controller unbuilt, so that a test can still change gold or away time. The last
    // activation equals the present time, which means no time away by default.
    void SetUp() override {
        EngineFixture::SetUp();
        Application::SetClock(kStart * 1000, 0);
        resources = std::make_shared<UserResourcesModel>();
        wallet = std::make_shared<GameResourceController>(resources);
        ads = std::make_shared<FakeAds>();
        record = std::make_shared<UserIdleUpgradeModel>();
        record->lastActivationTime.SetValue(static_cast<std::int32_t>(kStart));
    }
    // The controller goes first because it was given the wallet, and the engine is torn down after
    // both.
    void TearDown() override {
        controller.reset();
        wallet->Dispose();
        EngineFixture::TearDown();
    }
    // Uses whatever the fixture's members hold at this moment, so a replaced ads object counts
    // only for controllers built afterwards.
    void Build() { controller = std::make_shared<OfflineUpgradeController>(record, config, ads, wallet); }
    // Adds to the resources model directly, while the overload without arguments reads the balance
    // through the wallet. The two agree because both work on the same model.
    void Gold(std::int32_t amount) {
        resources->ApplyResource(ResourceData{true, ResourceType::Gold, amount});
    }
    std::int32_t Gold() { return wallet->GetResource(ResourceType::Gold).Count; }
    // Moves the stored activation back and leaves the clock alone, so a controller built next sees
    // this many seconds away.
    void Away(std::int64_t seconds) {
        record->lastActivationTime.SetValue(static_cast<std::int32_t>(kStart - seconds));
    }

    std::shared_ptr<IdleUpgradeConfiguration> config = DefaultConfiguration();
    std::shared_ptr<UserResourcesModel> resources;
    std::shared_ptr<GameResourceController> wallet;
    std::shared_ptr<FakeAds> ads;
    std::shared_ptr<UserIdleUpgradeModel> record;
    std::shared_ptr<OfflineUpgradeController> controller;
};

TEST_F(OfflineUpgradeControllerTest, NewProfileOffersNothingAndKnowsWhetherTheNextLevelIsAffordable) {
    // One short of the 105 that level 2 costs. The single gold added below reaches the price
    // exactly, which is enough.
    Gold(104);
    Build();
    EXPECT_FALSE(controller->IsRewardAvailable().Value());
    EXPECT_EQ(controller->OfflineReward().Value(), ResourceData{});
    EXPECT_FALSE(controller->IsUpgradeAvailable().Value());
    EXPECT_EQ(controller->Level().Value(), 1);

    Gold(1);
    // Availability is read after an explicit check and a time step, not straight after the gold
    // has changed.
    controller->UpdateCommand().Execute();
    StepSeconds(0.2);
    EXPECT_TRUE(controller->IsUpgradeAvailable().Value());
}

TEST_F(OfflineUpgradeControllerTest, AwayTimeCountsFromTheLastCheckAndAnOfferStaysUntilTaken) {
    Away(3600);
    Build();
    EXPECT_TRUE(controller->IsRewardAvailable().Value());
    EXPECT_EQ(controller->OfflineReward().Value(), (ResourceData{true, ResourceType::Gold, 110}));
    // Building the controller already stores the time of its check, so the hour just offered is
    // not counted a second time.
    EXPECT_EQ(record->lastActivationTime.Value(), static_cast<std::int32_t>(kStart));

    // Ten minutes later: nothing new, but the away time restarts.
    Application::AdvanceClock(600'000);
    // 600 seconds are less than an interval, so the waiting offer stays at 110. The check still
    // stores its time, and the ten minutes do not carry over to the next one.
    controller->UpdateCommand().Execute();
    StepSeconds(0.2);
    EXPECT_TRUE(controller->IsRewardAvailable().Value());
    EXPECT_EQ(controller->OfflineReward().Value().Count, 110);
    EXPECT_EQ(record->lastActivationTime.Value(), static_cast<std::int32_t>(kStart + 600));

    // 59:59 after that check is still too soon.
    Application::AdvanceClock(3599'000);
    controller->UpdateCommand().Execute();
    StepSeconds(0.2);
    EXPECT_EQ(controller->OfflineReward().Value().Count, 110);
}

TEST_F(OfflineUpgradeControllerTest, BurstOfLevelUpsMakesOneAttemptAndBroadcastsTheNewLevel) {
    // The machine moves from Idle to Upgraded only on the named event, so its active state tells
    // whether the level-up was broadcast.
    auto listener = platform::fsm::Fsm::Create(platform::fsm::FsmDefinition::Parse(R"({
        "name": "Idle", "states": [{"name": "Idle"}, {"name": "Upgraded"}],
        "globalTransitions": [{"event": "GAMEPLAY/OFFLINE_REWARD_UPGRADE", "to": "Upgraded"}]})",
                                                                                   "idle test"));
    // Started before the controller exists, so that it is already listening when the level
    // changes.
    listener->Start();
    Gold(1000);
    Build();
    EXPECT_EQ(listener->ActiveStateName(), "Idle");

    // Ten requests spread over 90 ms. The level is still 1 after them and becomes 2 during the
    // next 100 ms, so the burst costs 105 once and not ten times.
    for (int i = 0; i < 10; ++i) {
        controller->LeveUpCommand().Execute();
        StepSeconds(0.009);
    }
    EXPECT_EQ(controller->Level().Value(), 1);
    StepSeconds(0.1);
    EXPECT_EQ(controller->Level().Value(), 2);
    EXPECT_EQ(Gold(), 1000 - 105);
    EXPECT_EQ(listener->ActiveStateName(), "Upgraded");
    // 895 gold remain and level 3 costs 110, so the next upgrade is affordable right after this
    // one.
    EXPECT_TRUE(controller->IsUpgradeAvailable().Value());

    // A level-up that cannot be paid changes nothing.
    resources->ApplyResource(ResourceData{false, ResourceType::Gold, Gold()});
    controller->LeveUpCommand().Execute();
    StepSeconds(0.2);
    EXPECT_EQ(controller->Level().Value(), 2);
    EXPECT_EQ(Gold(), 0);
    controller->UpdateCommand().Execute();
    StepSeconds(0.2);
    EXPECT_FALSE(controller->IsUpgradeAvailable().Value());
}

TEST_F(OfflineUpgradeControllerTest, TakingPaysOnceAndOnlyWhileARewardWaits) {
    Build();
    // The record says no time away, so no reward waits and the request pays nothing.
    controller->TryApplyReward().Execute(false);
    EXPECT_EQ(Gold(), 0);

    // Two whole hours at level 1 give 2 * 110 = 220.
    Away(7200);
    controller->UpdateCommand().Execute();
    StepSeconds(0.2);
    ASSERT_TRUE(controller->IsRewardAvailable().Value());
    controller->TryApplyReward().Execute(false);
    // The first call has used up the reward, so this one adds nothing. Otherwise the balance would
    // be 440.
    controller->TryApplyReward().Execute(false);
    EXPECT_EQ(Gold(), 220);
    EXPECT_FALSE(controller->IsRewardAvailable().Value());
    EXPECT_TRUE(ads->requests.empty());
}

TEST_F(OfflineUpgradeControllerTest, DoublingPaysTwiceForItsOwnRewardedResultOnly) {
    Away(3600);
    // A result of another advertisement before the request does not count.
    ads->Report("DoubleTimeReward", AdsStatus::Rewarded);
    Build();
    // The reward of 110 is waiting now, but nobody has asked to double it, so this result pays
    // nothing either.
    ads->Report("DoubleTimeReward", AdsStatus::Rewarded);
    EXPECT_EQ(Gold(), 0);

    // true asks for the advertisement and pays nothing yet. The controller stays pending until a
    // result for this placement decides it.
    controller->TryApplyReward().Execute(true);
    EXPECT_EQ(ads->requests, (std::vector<std::string>{"DoubleTimeReward"}));
    EXPECT_TRUE(controller->IsDoublePending());
    // None of these three pays: the first names another placement, the other two are not Rewarded.
    // Closed does not end the request either, since the Rewarded below still counts.
    ads->Report("DeathScreen", AdsStatus::Rewarded);
    ads->Report("DoubleTimeReward", AdsStatus::Open);
    ads->Report("DoubleTimeReward", AdsStatus::Closed);
    EXPECT_EQ(Gold(), 0);

    // Pays 2 * 110 = 220 and uses up both the request and the reward, so the same result reported
    // again adds nothing.
    ads->Report("DoubleTimeReward", AdsStatus::Rewarded);
    EXPECT_EQ(Gold(), 220);
    EXPECT_FALSE(controller->IsRewardAvailable().Value());
    ads->Report("DoubleTimeReward", AdsStatus::Rewarded);
    EXPECT_EQ(Gold(), 220);

    // No reward waiting: no advertisement is asked for.
    controller->TryApplyReward().Execute(true);
    EXPECT_EQ(ads->requests.size(), 1u);
}

TEST_F(OfflineUpgradeControllerTest, DoublingAnsweredAtOnceOrFailedOrTakenMeanwhile) {
    struct Case {
        const char* name;
        bool answerAtOnce;
        AdsStatus later;
        bool takeFirst;
        std::int32_t gold;
    };
    // In the first case the payment happens within Execute, and the later Closed changes nothing.
    // In the second, Failed ends the request, so the Rewarded after it pays 0. In the third, the
    // plain reward of 110 is taken first, and the late result finds nothing left to double.
    const std::vector<Case> cases = {
        {"answered inside the request", true, AdsStatus::Closed, false, 220},
        {"failed, then a late reward", false, AdsStatus::Failed, false, 0},
        {"taken while the advertisement runs", false, AdsStatus::Unavaiable, true, 110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old controller was built with the previous ads object, so it is dropped before that
        // object is replaced.
        controller.reset();
        // Empties the wallet, so the expected gold of a case does not include what the previous
        // one paid.
        resources->ApplyResource(ResourceData{false, ResourceType::Gold, Gold()});
        ads = std::make_shared<FakeAds>();
        ads->answerAtOnce = c.answerAtOnce;
        // Needed for each case, because building the previous controller moved the stored
        // activation up to the present time.
        Away(3600);
        Build();

        controller->TryApplyReward().Execute(true);
        ads->Report("DoubleTimeReward", c.later);
        if (c.takeFirst) controller->TryApplyReward().Execute(false);
        if (!c.answerAtOnce) ads->Report("DoubleTimeReward", AdsStatus::Rewarded);
        EXPECT_EQ(Gold(), c.gold);
        EXPECT_FALSE(controller->IsDoublePending());
    }
}

} // namespace
} // namespace rr::game
