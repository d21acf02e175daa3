/*
 * Checks which game events the binder turns into analytics calls and with what arguments. The
 * sources are fakes for the game state, progress, vehicles, advertisements and offline upgrades,
 * plus the message bus; the other end is a recorder that writes each call as a line of text. A
 * test binds, drives the sources by hand and compares the whole list, so a missing, extra or
 * misplaced report fails it. Since binding is a step of its own, a test can also prepare what the
 * binder finds at that moment.
 */
#include "services/analytics/AnalyticsBinder.h"

#include "framework/lifetime/LifeTimeDefinition.h"
#include "game/messages/LevelReportMessages.h"
#include "game/messages/UpgradeButtonActionMessage.h"
#include "platform/rx/MessageBroker.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/Subject.h"
#include "tests/gameplay/GameplayFakes.h"
#include "tests/support/EngineFixture.h"
#include "tests/ui/LevelScreensFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace rr::services {
namespace {

using Calls = std::vector<std::string>;

// Writes each call it gets as "Operation(arguments)".
class CallRecorder final : public game::IAnalyticsHandler {
public:
    // In order of arrival, across all operations.
    Calls calls;

    bool IsReady() const override { return true; }
    void BoardingPass(bool free) override { Add("BoardingPass", free); }
    void PurchaseTap(const std::string& p) override { Add("PurchaseTap", p); }
    void Purchase(const std::string& id, std::int32_t, const std::string&, const std::string&,
                  const std::string&) override {
        // Only the id is written; a test that needs the other arguments has to extend this line.
        Add("Purchase", id);
    }
    void PeopleSaved(std::int32_t count, std::int32_t counter, const std::string& scene, bool endless) override {
        Add("PeopleSaved", count, counter, scene, endless);
    }
    void PlayerRevived(std::int32_t counter, const std::string& scene, bool endless) override {
        Add("PlayerRevived", counter, scene, endless);
    }
    void PlayerDied(std::int32_t counter, const std::string& scene, bool endless) override {
        Add("PlayerDied", counter, scene, endless);
    }
    // Written under another name than the overload above, so that the two ways to report a
    // purchase can be told apart in the list.
    void Purchase(const game::StoreProduct& p) override { Add("Product", p.Id); }
    void ScreenView(const std::string& screen) override { Add("ScreenView", screen); }
    void LevelStarted(std::int32_t counter, const std::string& scene, bool endless) override {
        Add("LevelStarted", counter, scene, endless);
    }
    void LevelFinished(std::int32_t counter, const std::string& scene, bool endless) override {
        Add("LevelFinished", counter, scene, endless);
    }
    void LevelFailed(std::int32_t counter, const std::string& scene, bool endless) override {
        Add("LevelFailed", counter, scene, endless);
    }
    void RewardedShown(const std::string& p) override { Add("RewardedShown", p); }
    void InterstitialShown(const std::string& p) override { Add("InterstitialShown", p); }
    void CarElementUpgrade(std::int32_t car, const std::string& element, std::int32_t step,
                           std::int32_t level) override {
        Add("CarElementUpgrade", car, element, step, level);
    }
    void IdleLevelUp(std::int32_t level) override { Add("IdleLevelUp", level); }
    void TryBuyCar(std::int32_t car, bool success) override { Add("TryBuyCar", car, success); }
    void UpgradeButtonClick(const std::string& source) override { Add("UpgradeButtonClick", source); }
    void SendMarketEvent(const std::string& item) override { Add("SendMarketEvent", item); }
    void RewardedRewarded(const std::string& p) override { Add("RewardedRewarded", p); }
    void InterstitialClicked() override { Add("InterstitialClicked"); }
    void RewardedClicked() override { Add("RewardedClicked"); }

private:
    static std::string Text(const std::string& s) { return s; }
    // Without this overload a character pointer would convert to bool rather than to std::string
    // and be written as "true".
    static std::string Text(const char* s) { return s; }
    static std::string Text(bool b) { return b ? "true" : "false"; }
    static std::string Text(std::int32_t i) { return std::to_string(i); }
    template <class... A>
    void Add(const std::string& operation, const A&... args) {
        // The fold runs over the arguments from left to right and puts a comma before each but the
        // first: "LevelStarted", 0, "A", false gives "LevelStarted(0, A, false)". With no
        // arguments it adds nothing, which gives "RewardedClicked()".
        std::string text = operation + "(";
        bool first = true;
        ((text += (first ? "" : ", ") + Text(args), first = false), ...);
        calls.push_back(text + ")");
    }
};

// The tests here raise just the level-up event; the rest fills the interface. The two availability
// getters share one flag and two of the commands share one object, so they cannot be set apart.
class FakeOffline final : public game::IOfflineUpgradeController {
public:
    platform::rx::Subject<std::int32_t> levelUp;
    platform::rx::ReactiveProperty<std::int32_t> level{0};
    platform::rx::ReactiveProperty<bool> flag{false};
    platform::rx::ReactiveProperty<game::ResourceData> reward;
    platform::rx::ReactiveCommand<> command;
    platform::rx::ReactiveCommand<bool> apply;

    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Level() const override { return level; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsRewardAvailable() const override { return flag; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsUpgradeAvailable() const override { return flag; }
    platform::rx::ReactiveCommand<>& UpdateCommand() override { return command; }
    const platform::rx::IReadOnlyReactiveProperty<game::ResourceData>& OfflineReward() const override {
        return reward;
    }
    const platform::rx::IObservable<std::int32_t>& UpgradeLevelUp() const override { return levelUp; }
    platform::rx::ReactiveCommand<>& LeveUpCommand() override { return command; }
    platform::rx::ReactiveCommand<bool>& TryApplyReward() override { return apply; }
};

// The id decides how the level is reported: the records below call a level with id -1 endless, and
// ones with positive ids not.
std::shared_ptr<game::LevelInfoModel> Level(std::int32_t id, const std::string& scene) {
    auto level = std::make_shared<game::LevelInfoModel>();
    level->id = id;
    level->scene = scene;
    return level;
}

class AnalyticsBinderTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Starts outside of play, so that activating a level does not count as a level start until
        // a test enters Gameplay.
        state->state.SetValue(game::GameState::Menu);
    }
    // The subscriptions hold the services they read, as in the game, until the binding ends.
    void TearDown() override {
        lifeTime.Terminate();
        EngineFixture::TearDown();
    }

    // Not part of SetUp, so a test can change the sources first. The binder is a temporary; its
    // subscriptions live on through the lifetime.
    void Bind() {
        AnalyticsBinder(analytics, state, progress, vehicles, ads, offline).Bind(lifeTime.LifeTime());
    }
    const Calls& Reported() const { return analytics->calls; }

    std::shared_ptr<CallRecorder> analytics = std::make_shared<CallRecorder>();
    std::shared_ptr<gameplay::fakes::FakeGameState> state = std::make_shared<gameplay::fakes::FakeGameState>();
    std::shared_ptr<gameplay::fakes::FakeProgress> progress = std::make_shared<gameplay::fakes::FakeProgress>();
    std::shared_ptr<gameplay::fakes::FakeVehicles> vehicles = std::make_shared<gameplay::fakes::FakeVehicles>();
    std::shared_ptr<ui::fakes::ScriptedAds> ads = std::make_shared<ui::fakes::ScriptedAds>();
    std::shared_ptr<FakeOffline> offline = std::make_shared<FakeOffline>();
    framework::LifeTimeDefinition lifeTime;
};

TEST_F(AnalyticsBinderTest, BindingReportsNothingOfTheStateItFinds) {
    // Each source already holds a value when the binding starts. Those values are old news and
    // must not be taken for changes, or every start of the game would report them again.
    progress->activeLevel.SetValue(Level(3, "A"));
    vehicles->last.SetValue(game::VehicleUpgradeData{});
    vehicles->unlocked.SetValue(2);
    Bind();
    EXPECT_TRUE(Reported().empty());
}

TEST_F(AnalyticsBinderTest, UpgradesAndUnlocksAfterBindingAreReportedEachTime) {
    Bind();
    game::VehicleUpgradeData upgrade;
    upgrade.Id = 2;
    upgrade.Upgrade.Type = game::VehicleItemType::Wheels;
    upgrade.Upgrade.Level = 4;
    upgrade.Upgrade.Porgress = 0;
    // Set before the upgrade is announced, because the report takes its last number, 10, from here
    // and not from the upgrade's own level of 4. The 0 before it is the upgrade's Porgress.
    vehicles->upgradeLevel.SetValue(10);
    vehicles->last.SetValueAndForceNotify(upgrade);
    // The same value a second time must give a second record: equal upgrades are not merged.
    vehicles->last.SetValueAndForceNotify(upgrade);
    vehicles->unlocked.SetValue(3);
    offline->levelUp.OnNext(6);
    EXPECT_EQ(Reported(), (Calls{"CarElementUpgrade(2, Wheels, 0, 10)", "CarElementUpgrade(2, Wheels, 0, 10)",
                                 "TryBuyCar(3, true)", "IdleLevelUp(6)"}));
}

TEST_F(AnalyticsBinderTest, AdvertisementsAreReportedByKindAndStatus) {
    Bind();
    using game::AdsStatus;
    using game::AdsType;
    // Seven statuses lead to three records. A rewarded video is reported when it opens and when it
    // grants its reward, an interstitial only when it opens. Closed and Failed are left out, and
    // so is the banner, whose placement is empty.
    const std::vector<game::AdsStatusData> statuses = {
        {"DeathScreen", AdsType::Rewarded, AdsStatus::Open},     {"DeathScreen", AdsType::Rewarded, AdsStatus::Rewarded},
        {"DeathScreen", AdsType::Rewarded, AdsStatus::Closed},   {"DeathScreen", AdsType::Rewarded, AdsStatus::Failed},
        {"CompleteScreen", AdsType::Interstitial, AdsStatus::Rewarded},
        {"CompleteScreen", AdsType::Interstitial, AdsStatus::Open}, {std::nullopt, AdsType::Banner, AdsStatus::Open},
    };
    for (const auto& s : statuses)
        ads->statuses.OnNext(s);
    // Clicks come through handlers that the binder has set on the controller, not through the
    // statuses, so they are called directly.
    ads->interstitialClicked();
    ads->rewardedClicked();
    EXPECT_EQ(Reported(), (Calls{"RewardedShown(DeathScreen)", "RewardedRewarded(DeathScreen)",
                                 "InterstitialShown(CompleteScreen)", "InterstitialClicked()", "RewardedClicked()"}));
    lifeTime.Terminate();
    EXPECT_FALSE(ads->interstitialClicked) << "the click handlers leave with the binding";
}

TEST_F(AnalyticsBinderTest, MessagesAreReportedAndLevelRecordsDescribeTheActiveLevel) {
    Bind();
    auto& bus = platform::rx::MessageBroker::Default();
    bus.Publish(game::PlayerDiedMessage{});
    EXPECT_TRUE(Reported().empty()) << "no active level, no report";

    // The counters differ so that the records show which one was read. The state is still Menu, so
    // activating the level adds no LevelStarted.
    progress->counter.SetValue(20);
    progress->endlessCounter.SetValue(3);
    progress->activeLevel.SetValue(Level(12, "A"));
    bus.Publish(game::LevelFailedInfoMessage{});
    bus.Publish(game::PlayerRevivedMessage{});
    bus.Publish(game::PeopleSavedInfoMessage{nullptr, 4});
    bus.Publish(game::ScreenViewMessage{game::ScreenType::MenuScreen});
    bus.Publish(game::UpgradeButtonActionMessage{game::UpgradeSource::UpgradePart});
    // With the endless level active, the failure is reported with the endless counter, 3, but the
    // death with the general one, 20; both carry true. Level 12 before it gave 20 and false.
    progress->activeLevel.SetValue(Level(-1, "Pool"));
    bus.Publish(game::LevelFailedInfoMessage{});
    bus.Publish(game::PlayerDiedMessage{});
    EXPECT_EQ(Reported(), (Calls{"LevelFailed(20, A, false)", "PlayerRevived(20, A, false)",
                                 "PeopleSaved(4, 20, A, false)", "ScreenView(MenuScreen)",
                                 "UpgradeButtonClick(UpgradePart)",
                                 "LevelFailed(3, Pool, true)", "PlayerDied(20, Pool, true)"}));
}

TEST_F(AnalyticsBinderTest, ALevelStartIsReportedOncePerPlay) {
    Bind();
    progress->activeLevel.SetValue(Level(1, "A"));
    EXPECT_TRUE(Reported().empty()) << "chosen in the menu";
    // Entering play with a level already active is what reports the start, once. Going back to the
    // menu and choosing B reports nothing until play begins again.
    state->SetState(game::GameState::Gameplay);
    state->SetState(game::GameState::Menu);
    progress->activeLevel.SetValue(Level(2, "B"));
    state->SetState(game::GameState::Gameplay);
    // The next level activated while the game stays in play.
    progress->counter.SetValue(2);
    // Here the change of level is itself the start, as the state is already Gameplay. The counter
    // is set first because the record reads it at this moment, which gives the 2.
    progress->activeLevel.SetValue(Level(-1, "Pool"));
    EXPECT_EQ(Reported(), (Calls{"LevelStarted(0, A, false)", "LevelStarted(0, B, false)",
                                 "LevelStarted(2, Pool, true)"}));
}

TEST_F(AnalyticsBinderTest, NothingIsReportedAfterTheLifetimeEnds) {
    Bind();
    lifeTime.Terminate();
    // Touches a level start, a bus message and an unlock in turn, each of which would give a
    // record while bound.
    progress->activeLevel.SetValue(Level(1, "A"));
    state->SetState(game::GameState::Gameplay);
    platform::rx::MessageBroker::Default().Publish(game::ScreenViewMessage{});
    vehicles->unlocked.SetValue(5);
    EXPECT_TRUE(Reported().empty());
}

} // namespace
} // namespace rr::services
