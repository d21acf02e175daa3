/*
 * Checks how AnalyticsController passes one report on to a list of handlers: in list order, past
 * handlers that are not ready, past one that throws, and with shown advertisements counted on the
 * way. The recording handlers append text to a single vector owned by the fixture, so a test can
 * compare the whole fan-out with one expected list. Once published, FakeManager supplies the
 * profile that holds the counters and a data controller that counts its save commands. Handlers go
 * into the list before the controller is built, because it works from a copy taken at
 * construction.
 */
#include "game/persistence/IGameDataController.h"
#include "game/profile/AdData.h"
#include "game/profile/UserProfileModel.h"
#include "services/analytics/AnalyticsController.h"

#include "game/IGameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::services {
namespace {

using platform::LogLevel;

// Records "<handler>:<operation>(<text argument>)" into a log shared by all handlers, so the order
// of the fan-out is visible across handlers.
class RecordingHandler : public game::IAnalyticsHandler {
public:
    // Keeps a reference to the log, not a copy, so the vector must outlive the handler. In the
    // initialisers the parameters hide the members of the same name, so the move takes from the
    // parameter.
    RecordingHandler(std::string name, std::vector<std::string>& calls)
        : name(std::move(name)), calls(calls) {}

    // Reads a public flag at the moment of the call, which lets a test change readiness after the
    // controller has been built.
    bool IsReady() const override { return ready; }
    void BoardingPass(bool) override { Record("BoardingPass", ""); }
    void PurchaseTap(const std::string& placement) override { Record("PurchaseTap", placement); }
    void Purchase(const std::string& id, std::int32_t, const std::string&, const std::string&,
                  const std::string&) override {
        Record("Purchase", id);
    }
    void PeopleSaved(std::int32_t, std::int32_t, const std::string& scene, bool) override {
        Record("PeopleSaved", scene);
    }
    void PlayerRevived(std::int32_t, const std::string& scene, bool) override {
        Record("PlayerRevived", scene);
    }
    void PlayerDied(std::int32_t, const std::string& scene, bool) override { Record("PlayerDied", scene); }
    // Recorded as "Product" so that a log entry tells this overload from the five-argument one,
    // which records "Purchase".
    void Purchase(const game::StoreProduct& product) override { Record("Product", product.Id); }
    void ScreenView(const std::string& screen) override { Record("ScreenView", screen); }
    void LevelStarted(std::int32_t, const std::string& scene, bool) override {
        Record("LevelStarted", scene);
    }
    void LevelFinished(std::int32_t, const std::string& scene, bool) override {
        Record("LevelFinished", scene);
    }
    void LevelFailed(std::int32_t, const std::string& scene, bool) override { Record("LevelFailed", scene); }
    void RewardedShown(const std::string& placement) override { Record("RewardedShown", placement); }
    void InterstitialShown(const std::string& placement) override { Record("InterstitialShown", placement); }
    void CarElementUpgrade(std::int32_t, const std::string& element, std::int32_t, std::int32_t) override {
        Record("CarElementUpgrade", element);
    }
    void IdleLevelUp(std::int32_t) override { Record("IdleLevelUp", ""); }
    void TryBuyCar(std::int32_t, bool) override { Record("TryBuyCar", ""); }
    void UpgradeButtonClick(const std::string& source) override { Record("UpgradeButtonClick", source); }
    void SendMarketEvent(const std::string& item) override { Record("SendMarketEvent", item); }
    void RewardedRewarded(const std::string& placement) override { Record("RewardedRewarded", placement); }
    void InterstitialClicked() override { Record("InterstitialClicked", ""); }
    // Records first and throws second, so the log shows that the call arrived even when the
    // handler fails.
    void RewardedClicked() override {
        Record("RewardedClicked", "");
        if (failOnClick) throw std::logic_error("not implemented");
    }

    bool ready = true;
    bool failOnClick = false;

protected:
    // The operations all end here, so a subclass changes what is stored by overriding this one
    // method. With name "a", ScreenView("MenuScreen") is stored as "a:ScreenView(MenuScreen)".
    virtual void Record(const std::string& operation, const std::string& text) {
        calls.push_back(name + ":" + operation + "(" + text + ")");
    }

    std::string name;
    std::vector<std::string>& calls;
};

// This type and the next add no behaviour; they exist for their type names, which the controller
// writes to the log at construction. The unnamed namespace gives them internal linkage, so they do
// not clash at link time with the rr::services classes of the same names.
class AppMetricaEventManager final : public RecordingHandler {
    using RecordingHandler::RecordingHandler;
};
class TenjinEventManager final : public RecordingHandler {
    using RecordingHandler::RecordingHandler;
};

// Records the advertisement counts a handler sees while the report is delivered.
class CountReadingHandler final : public RecordingHandler {
public:
    // Shares the AdData object instead of copying its numbers, so later increments made through
    // the profile are visible here.
    CountReadingHandler(std::vector<std::string>& calls, std::shared_ptr<game::AdData> ads)
        : RecordingHandler("counts", calls), ads(std::move(ads)) {}

protected:
    // Drops the text argument and stores both counters as they stand during delivery.
    // "RewardedShown 1/0" therefore means the rewarded count had already gone from 0 to 1 when the
    // handler was called.
    void Record(const std::string& operation, const std::string&) override {
        calls.push_back(operation + " " + std::to_string(ads->RewardedWatched) + "/" +
                        std::to_string(ads->InterstitialWatched));
    }

private:
    std::shared_ptr<game::AdData> ads;
};

class CountingDataController final : public game::IGameDataController {
public:
    // The callback captures this, so the object has to stay at one address while the subscription
    // lives; make_shared in FakeManager provides that.
    CountingDataController() {
        subscription = save.Subscribe([this] { ++saves; });
    }
    platform::rx::ReactiveCommand<>& ReloadCommand() override { return reload; }
    platform::rx::ReactiveCommand<>& SaveCommand() override { return save; }
    std::string KeepAside(std::string_view key, std::string_view) override { return std::string(key); }
    int saves = 0;

private:
    platform::rx::ReactiveCommand<> reload;
    platform::rx::ReactiveCommand<> save;
    // Declared last and so destroyed first, before the command it came from and before the counter
    // its callback raises.
    platform::rx::DisposablePtr subscription;
};

// Only the data controller and the user profile are real objects here. The other getters return
// null and remote configuration is off, so a test that needs more from the manager has to extend
// this class.
class FakeManager final : public platform::Behaviour, public game::IGameManager {
    RR_COMPONENT(FakeManager)

public:
    // Public and of the concrete types, so tests can read the counters and the number of saves
    // without casting from the interfaces.
    std::shared_ptr<game::UserProfileModel> profile = std::make_shared<game::UserProfileModel>();
    std::shared_ptr<CountingDataController> data = std::make_shared<CountingDataController>();

    // Makes this component the current manager instance. Adding the component alone does not do
    // it, and a test that skips this step runs without a manager.
    void Publish() { SetInstance(platform::Ref<FakeManager>(this)); }

    std::shared_ptr<game::IGameDataController> DataController() const override { return data; }
    std::shared_ptr<game::IUserProfileData> UserProfile() const override { return profile; }
    std::shared_ptr<game::IGameStateController> GameStateController() const override { return nullptr; }
    std::shared_ptr<game::IAdsUpgradeController> AdsUpgradeController() const override { return nullptr; }
    std::shared_ptr<game::IProgressController> ProgressController() const override { return nullptr; }
    platform::Ref<game::ISceneController> SceneController() const override { return nullptr; }
    std::shared_ptr<game::IGameResourceController> ResourceController() const override { return nullptr; }
    std::shared_ptr<game::IVehiclesController> VehiclesController() const override { return nullptr; }
    std::shared_ptr<game::IOfflineUpgradeController> OfflineUpgradeController() const override {
        return nullptr;
    }
    platform::Ref<game::IQuestController> QuestController() const override { return nullptr; }
    std::shared_ptr<game::ILevelsMapData> LevelsMap() const override { return nullptr; }
    std::shared_ptr<game::IVehiclesMapData> VehiclesMap() const override { return nullptr; }
    std::shared_ptr<game::ILevelsRewardsData> LevelsRewardsMap() const override { return nullptr; }
    std::shared_ptr<game::IAdsUpgradeConfiguration> AdsUpgradesData() const override { return nullptr; }
    std::shared_ptr<game::IAdsConfiguration> AdsConfiguration() const override { return nullptr; }
    std::shared_ptr<game::IIdleUpgradeConfiguration> IdleUpgradesConfiguration() const override {
        return nullptr;
    }
    bool EnableRemoteConfig() const override { return false; }
};

class AnalyticsControllerTest : public test::EngineFixture {
protected:
    // Puts the handler in the list and also returns it, so a test can alter its flags later while
    // the controller uses the same object. T needs a constructor taking a name and the log;
    // CountReadingHandler has a different one and is therefore added by hand.
    template <class T = RecordingHandler>
    std::shared_ptr<T> Handler(const std::string& name, bool ready = true) {
        auto handler = std::make_shared<T>(name, calls);
        handler->ready = ready;
        handlers.push_back(handler);
        return handler;
    }

    FakeManager& PublishManager() {
        auto manager = platform::GameObject::Create("GameManager")->AddComponent<FakeManager>();
        manager->Publish();
        return *manager;
    }

    // Must stay declared before the handler list: members are destroyed in reverse order, so the
    // fixture's handlers let go of their reference before the vector goes away.
    std::vector<std::string> calls;
    AnalyticsController::HandlerList handlers;
};

TEST_F(AnalyticsControllerTest, ConstructionLogsEveryHandlerInListOrderAndKeepsItsOwnCopy) {
    Handler<AppMetricaEventManager>("a");
    Handler<TenjinEventManager>("t");
    AnalyticsController controller(handlers);
    // Emptying the fixture's list shows that the controller has its own. If it only referred to
    // this one, the IdleLevelUp call below would reach nobody.
    handlers.clear();

    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        lines.push_back(line.text);
    // One heading and one line for each of the two handlers. The exact count also shows that
    // construction logs nothing else, while ends_with leaves room for a prefix before the text.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].ends_with("REGISTERED ANALYTICS HANDLERS"));
    EXPECT_TRUE(lines[1].ends_with("ANALYTIC: AppMetricaEventManager"));
    EXPECT_TRUE(lines[2].ends_with("ANALYTIC: TenjinEventManager"));

    controller.IdleLevelUp(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:IdleLevelUp()", "t:IdleLevelUp()"}));
    EXPECT_TRUE(controller.IsReady());
}

TEST_F(AnalyticsControllerTest, OnlyReadyHandlersGetTheCallInListOrder) {
    Handler("appMetrica");
    Handler("appsFlyer");
    auto facebook = Handler("facebook", false);
    Handler("firebase", false);
    Handler("myTracker");
    Handler("tenjin");
    Handler("gameAnalytics", false);
    AnalyticsController controller(handlers);

    controller.ScreenView("MenuScreen");
    // Seven handlers are registered and three of them are not ready, so four entries remain, in
    // registration order.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "appMetrica:ScreenView(MenuScreen)", "appsFlyer:ScreenView(MenuScreen)",
                         "myTracker:ScreenView(MenuScreen)", "tenjin:ScreenView(MenuScreen)"}));

    // A missed call is not replayed once the handler becomes ready.
    calls.clear();
    // Readiness is asked for on each report, not stored at construction. Facebook now joins,
    // making five entries, and since it was registered third its entry sits at index 2, after
    // appMetrica and appsFlyer.
    facebook->ready = true;
    controller.LevelStarted(1, "Level_1", false);
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[2], "facebook:LevelStarted(Level_1)");
}

TEST_F(AnalyticsControllerTest, AFailingHandlerIsLoggedAndTheNextOneStillRuns) {
    Handler("myTracker");
    // The flag affects RewardedClicked only; the other operations of this handler would still
    // succeed. It sits in the middle of the list so that the handler after it can prove the loop
    // went on.
    Handler("tenjin")->failOnClick = true;
    Handler("gameAnalytics");
    AnalyticsController controller(handlers);
    // Construction writes its own entries, so they are removed before the click is sent.
    log.Clear();

    controller.RewardedClicked();
    EXPECT_EQ(calls, (std::vector<std::string>{"myTracker:RewardedClicked()", "tenjin:RewardedClicked()",
                                               "gameAnalytics:RewardedClicked()"}));
    // With exactly one exception entry, the next two checks must both match that entry: it names
    // the operation and carries the exception's message.
    ASSERT_EQ(log.Count(LogLevel::Exception), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "RewardedClicked"));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "not implemented"));
}

// The controller replaces the caller's placement, so two different arguments give two identical
// entries.
TEST_F(AnalyticsControllerTest, PurchaseTapAlwaysReportsTheDefaultPlacement) {
    Handler("a");
    AnalyticsController controller(handlers);
    controller.PurchaseTap("shop");
    controller.PurchaseTap("");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:PurchaseTap(default)", "a:PurchaseTap(default)"}));
}

TEST_F(AnalyticsControllerTest, ShownAdvertisementsAreCountedAndSavedBeforeTheHandlersHear) {
    auto& manager = PublishManager();
    // Handing over the AdData of the published profile is what makes this handler see the
    // controller's own increments.
    handlers.push_back(std::make_shared<CountReadingHandler>(calls, manager.profile->adData));
    AnalyticsController controller(handlers);

    controller.RewardedShown("DeathScreen");
    controller.InterstitialShown("");
    controller.RewardedShown("");
    // The pairs are rewarded/interstitial: the first report gives 1/0, the second 1/1 and the
    // third 2/1. Had counting come after delivery, the first entry would read 0/0.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"RewardedShown 1/0", "InterstitialShown 1/1", "RewardedShown 2/1"}));
    // Each shown advertisement triggers one save, so three reports give three.
    EXPECT_EQ(manager.data->saves, 3);
}

// Counting and saving belong to the controller and do not depend on delivery: the only handler is
// not ready, yet both counters move.
TEST_F(AnalyticsControllerTest, ShownAdvertisementsAreCountedWhenNoHandlerIsReady) {
    auto& manager = PublishManager();
    Handler("a", false);
    AnalyticsController controller(handlers);

    controller.RewardedShown("x");
    controller.InterstitialShown("y");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(manager.profile->adData->RewardedWatched, 1);
    EXPECT_EQ(manager.profile->adData->InterstitialWatched, 1);
    EXPECT_EQ(manager.data->saves, 2);
}

// Nothing is published here, so there is no profile to count in. The controller logs an error and
// still forwards the report.
TEST_F(AnalyticsControllerTest, WithoutAGameManagerTheReportStillGoesOutAndTheGapIsLogged) {
    Handler("a");
    AnalyticsController controller(handlers);
    controller.InterstitialShown("p");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:InterstitialShown(p)"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no game manager"));
}

TEST_F(AnalyticsControllerTest, NullHandlersAreLeftOutAtConstruction) {
    // The null comes first, so the entry from "a" shows that it is dropped on its own and does not
    // cut off the handlers behind it.
    handlers.push_back(nullptr);
    Handler("a");
    AnalyticsController controller(handlers);
    controller.SendMarketEvent("item");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:SendMarketEvent(item)"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "null analytics handler"));
}

} // namespace
} // namespace rr::services
