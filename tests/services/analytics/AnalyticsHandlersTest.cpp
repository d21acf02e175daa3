/*
 * Checks the exact calls that the analytics handlers make on their SDKs, using recorders that keep
 * each call as a line of JSON. A table of operations runs against five handlers at once, and
 * LibraryEvent derives the line for each service from a single nested description, so only the
 * departures from that pattern are written out. Further tests cover the debug log, readiness,
 * numbered Firebase events and Tenjin. The recorders keep their lines until cleared, so they are
 * emptied after setup and after each case.
 */
#include "services/analytics/AppMetricaEventManager.h"
#include "services/analytics/AppsFlyerEventManager.h"
#include "services/analytics/FacebookEventManager.h"
#include "services/analytics/FirebaseEventManager.h"
#include "services/analytics/MyTrackerEventManager.h"
#include "services/analytics/TenjinEventManager.h"

#include "platform/analytics/AnalyticsSdks.h"
#include "platform/io/JsonUtil.h"
#include "platform/rx/MainThreadDispatcher.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/ui/LevelScreensFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::services {
namespace {

using Lines = std::vector<std::string>;

// The five library handlers and Tenjin over recording SDKs, on a data folder of their own.
class AnalyticsHandlersTest : public test::DataFolderFixture {
protected:
    // The order matters. Recording is switched on before any handler is built, so the constructors
    // already meet the recorders. The Firebase check is then settled, and clearing comes last so
    // that whatever construction and the check left behind does not count towards a test.
    void SetUp() override {
        DataFolderFixture::SetUp();
        sdks = platform::AnalyticsSdks::Record();
        appMetrica = std::make_shared<AppMetricaEventManager>();
        appsFlyer = std::make_shared<AppsFlyerEventManager>();
        facebook = std::make_shared<FacebookEventManager>();
        firebase = std::make_shared<FirebaseEventManager>();
        myTracker = std::make_shared<MyTrackerEventManager>();
        SettleFirebase();
        ClearAll();
    }

    // Waits for the SDK's background work first and then runs what it queued for the main thread.
    // The other way round, the queue could be drained before the answer was in it, and the answer
    // would stay pending.
    void SettleFirebase() {
        sdks.firebase->WaitIdle();
        platform::rx::MainThreadDispatcher::RunPending();
    }

    void ClearAll() {
        for (const auto& r : Recorders())
            r->Clear();
    }

    // Covers the five services in the table. Tenjin's recorder is not in this list, so ClearAll()
    // leaves its lines alone.
    std::vector<std::shared_ptr<platform::SdkCallRecorder>> Recorders() const {
        return {sdks.appMetricaCalls, sdks.appsFlyerCalls, sdks.facebookCalls, sdks.firebaseCalls,
                sdks.myTrackerCalls};
    }

    // Calls the handlers directly, with no controller in between, so IsReady() is not consulted.
    // Facebook therefore takes part although its SDK does not count as initialised in this
    // fixture.
    void ForEachLibraryHandler(const std::function<void(game::IAnalyticsHandler&)>& call) {
        for (game::IAnalyticsHandler* h : std::initializer_list<game::IAnalyticsHandler*>{
                 appMetrica.get(), appsFlyer.get(), facebook.get(), firebase.get(), myTracker.get()})
            call(*h);
    }

    platform::AnalyticsSdks::Recording sdks;
    std::shared_ptr<AppMetricaEventManager> appMetrica;
    std::shared_ptr<AppsFlyerEventManager> appsFlyer;
    std::shared_ptr<FacebookEventManager> facebook;
    std::shared_ptr<FirebaseEventManager> firebase;
    std::shared_ptr<MyTrackerEventManager> myTracker;
};

// The line each SDK receives for one library event with this parameter dictionary: AppMetrica and
// Facebook take it nested, the others flat with nested values as compact JSON.
struct Expected {
    // Each list holds the complete output of one service for one case, in order. An empty list
    // means that the service must receive nothing.
    Lines appMetrica, appsFlyer, facebook, firebase, myTracker;
};

// The parameters must be valid JSON with an object at the top, since the parse result is used
// directly and its entries are walked.
Expected LibraryEvent(const std::string& event, const std::string& parameters) {
    const auto dict = *platform::JsonUtil::Parse(parameters);
    auto flat = platform::OrderedJson::object();
    auto list = platform::OrderedJson::array();
    for (const auto& [key, value] : dict.items()) {
        // Text is taken as it is, because dumping it would add quotes: "MenuScreen" stays
        // MenuScreen. Nested values become one string, so {"start":{"S":{}}} turns into the key
        // start with the text {"S":{}}.
        const auto text = value.is_string() ? value.get<std::string>() : platform::JsonUtil::Dump(value);
        flat[key] = text;
        // Firebase takes a list of name and value pairs where the other flat services take a
        // dictionary.
        list.push_back({{"name", key}, {"value", text}});
    }
    using platform::JsonUtil;
    using J = platform::OrderedJson;
    // The initialisers follow the member order of Expected. Lines are compared as text, so key
    // order counts too: for Facebook, valueToSum has to come before parameters.
    return {{JsonUtil::Dump(J{{"call", "ReportEvent"}, {"message", event}, {"parameters", dict}})},
            {JsonUtil::Dump(J{{"call", "SendEvent"}, {"name", event}, {"parameters", flat}})},
            {JsonUtil::Dump(J{{"call", "LogAppEvent"}, {"name", event}, {"valueToSum", nullptr}, {"parameters", dict}})},
            {JsonUtil::Dump(J{{"call", "LogEvent"}, {"name", event}, {"parameters", list}})},
            {JsonUtil::Dump(J{{"call", "TrackEvent"}, {"name", event}, {"parameters", flat}})}};
}

// A Firebase event sent without parameters has no "parameters" key at all, unlike LibraryEvent
// with "{}", which gives an empty list. The name is inserted unescaped, so it must not contain
// quotes or backslashes.
std::string Plain(const std::string& name) {
    return R"({"call":"LogEvent","name":")" + name + R"("})";
}

// The call takes the interface, so one lambda serves all five handlers; the description only
// labels failures.
struct HandlerCase {
    const char* what;
    std::function<void(game::IAnalyticsHandler&)> call;
    Expected expected;
};

// Works on its own copy and returns it, which lets a table row state the common event and its
// exceptions in a single expression.
Expected With(Expected e, std::function<void(Expected&)> change) {
    change(e);
    return e;
}

// Whole recordings are compared, so an extra line fails a case just as an absent one does.
TEST_F(AnalyticsHandlersTest, EachOperationSendsItsEventToEachService) {
    // Numbers and flags reach the services as text: the counter 7 is "7", and the flag is spelled
    // "False" or "True" with a capital.
    const std::string levelChildren = R"({"level":"S","levelCounter":"7","isEndless":"False"})";
    const std::string endlessChildren = R"({"level":"S","levelCounter":"7","isEndless":"True"})";
    // Keys and separators here are exact. Endless levels use start_random and failed_random with
    // an underscore but end-random with a hyphen. PeopleSaved(5, 7, "S", false) puts the count "5"
    // where other level events put the scene. A part upgrade at level 10 adds a numbered Firebase
    // event, while level 11 adds none.
    const std::vector<HandlerCase> cases = {
        {"boarding pass", [](auto& h) { h.BoardingPass(true); }, LibraryEvent("boarding_pass_free", "{}")},
        {"level started", [](auto& h) { h.LevelStarted(7, "S", false); },
         LibraryEvent("levels", R"({"start":{"S":)" + levelChildren + "}}")},
        {"endless level started", [](auto& h) { h.LevelStarted(7, "S", true); },
         LibraryEvent("levels", R"({"start_random":{"S":)" + endlessChildren + "}}")},
        {"endless level failed", [](auto& h) { h.LevelFailed(7, "S", true); },
         LibraryEvent("levels", R"({"failed_random":{"S":)" + endlessChildren + "}}")},
        {"people saved: the count is the value", [](auto& h) { h.PeopleSaved(5, 7, "S", false); },
         LibraryEvent("levels", R"({"survivors":{"5":)" + levelChildren + "}}")},
        {"died", [](auto& h) { h.PlayerDied(7, "S", false); },
         LibraryEvent("levels", R"({"died":{"S":)" + levelChildren + "}}")},
        {"revived", [](auto& h) { h.PlayerRevived(7, "S", false); },
         LibraryEvent("levels", R"({"revived":{"S":)" + levelChildren + "}}")},
        {"screen", [](auto& h) { h.ScreenView("MenuScreen"); },
         LibraryEvent("screenView", R"({"screenOpened":"MenuScreen"})")},
        {"idle level", [](auto& h) { h.IdleLevelUp(6); }, LibraryEvent("idle_level_up", R"({"level":"6"})")},
        {"failed purchase of a vehicle", [](auto& h) { h.TryBuyCar(4, false); },
         LibraryEvent("buy", R"({"carID:4":":failed"})")},
        {"upgrade button", [](auto& h) { h.UpgradeButtonClick("UpgradePart"); },
         LibraryEvent("menu_upgrade_button", R"({"upgrade_type:":"UpgradePart"})")},
        {"part upgrade at a numbered level", [](auto& h) { h.CarElementUpgrade(2, "Engine", 3, 10); },
         With(LibraryEvent("upgrade", R"({"carID: 2":"level Engine: 10 : 3"})"),
              [](Expected& e) { e.firebase.push_back(Plain("car_upgrade_n_10")); })},
        {"part upgrade at another level", [](auto& h) { h.CarElementUpgrade(2, "Engine", 3, 11); },
         LibraryEvent("upgrade", R"({"carID: 2":"level Engine: 11 : 3"})")},
        {"level finished, numbered", [](auto& h) { h.LevelFinished(10, "S", false); },
         With(LibraryEvent("levels",
                           R"({"end":{"S":{"level":"S","levelCounter":"10","isEndless":"False"}}})"),
              [](Expected& e) {
                  // Two plain events follow the library event, in this order. The endless level
                  // further down expects only the second, with its own number 6.
                  e.firebase.push_back(Plain("level_finished_n_10"));
                  e.firebase.push_back(Plain("Level_finished_number_10"));
              })},
        {"endless level finished, not numbered", [](auto& h) { h.LevelFinished(6, "S", true); },
         With(LibraryEvent("levels", R"({"end-random":{"S":{"level":"S","levelCounter":"6","isEndless":"True"}}})"),
              [](Expected& e) { e.firebase.push_back(Plain("Level_finished_number_6")); })},
        {"purchase tap: AppMetrica direct with the placement", [](auto& h) { h.PurchaseTap("shop"); },
         With(LibraryEvent("purchase_tap", "{}"),
              [](Expected& e) {
                  // Assignment replaces the library line: only AppMetrica receives the placement,
                  // and the other four get the event with no parameters.
                  e.appMetrica = {R"({"call":"ReportEvent","message":"purchase_tap","parameters":{"placement":"shop"}})"};
              })},
        {"rewarded shown", [](auto& h) { h.RewardedShown("DeathScreen"); },
         With(LibraryEvent("ads", R"({"rewarded":{"":"DeathScreen"}})"),
              [](Expected& e) {
                  // AppMetrica gets the placement directly under "rewarded", one level shallower
                  // than in the library event that the flat services derive theirs from.
                  e.appMetrica = {R"({"call":"ReportEvent","message":"ads","parameters":{"rewarded":"DeathScreen"}})"};
                  // Facebook receives AdImpression in place of the ads event. Its parameters are
                  // null here but an empty object for interstitials, and the text comparison keeps
                  // the two apart.
                  e.facebook = {R"({"call":"LogAppEvent","name":"AdImpression","valueToSum":null,"parameters":null})"};
                  // The placement is appended to the event name. The numbered rewarded_shown_n_
                  // events are covered by a separate test that publishes a manager with a count.
                  e.firebase.push_back(Plain("rewarded_shown_p_DeathScreen"));
              })},
        {"interstitial shown", [](auto& h) { h.InterstitialShown("CompleteScreen"); },
         With(LibraryEvent("ads", R"({"interstitial":"CompleteScreen"})"),
              [](Expected& e) {
                  e.facebook = {R"({"call":"LogAppEvent","name":"AdImpression","valueToSum":null,"parameters":{}})"};
              })},
        {"market event: nothing to Facebook", [](auto& h) { h.SendMarketEvent("car_pack"); },
         With(LibraryEvent("purchase", R"({"marketItemId":"car_pack"})"), [](Expected& e) { e.facebook = {}; })},
        {"reward granted: Firebase and Facebook only", [](auto& h) { h.RewardedRewarded("DeathScreen"); },
         {{}, {},
          {R"({"call":"LogAppEvent","name":"fb_mobile_spent_credits","valueToSum":null,"parameters":null})"},
          LibraryEvent("MoneySpent", R"({"placement":"DeathScreen"})").firebase, {}}},
        {"clicks: Firebase and Facebook only", [](auto& h) {
             // Two calls share this case, so each of the two services that react must show two
             // identical lines, and the other three none.
             h.InterstitialClicked();
             h.RewardedClicked();
         },
         {{}, {},
          {R"({"call":"LogAppEvent","name":"fb_ad_click","valueToSum":null,"parameters":null})",
           R"({"call":"LogAppEvent","name":"fb_ad_click","valueToSum":null,"parameters":null})"},
          {LibraryEvent("adClick", "{}").firebase.front(), LibraryEvent("adClick", "{}").firebase.front()},
          {}}},
    };
    for (const auto& c : cases) {
        // Labels failures with the case. The checks do not abort, so one wrong service does not
        // hide the results of the others.
        SCOPED_TRACE(c.what);
        ForEachLibraryHandler(c.call);
        EXPECT_EQ(sdks.appMetricaCalls->Lines(), c.expected.appMetrica);
        EXPECT_EQ(sdks.appsFlyerCalls->Lines(), c.expected.appsFlyer);
        EXPECT_EQ(sdks.facebookCalls->Lines(), c.expected.facebook);
        EXPECT_EQ(sdks.firebaseCalls->Lines(), c.expected.firebase);
        EXPECT_EQ(sdks.myTrackerCalls->Lines(), c.expected.myTracker);
        // The handlers and recorders are shared by all cases; without this the next case would
        // also see the lines of this one.
        ClearAll();
    }
}

TEST_F(AnalyticsHandlersTest, EveryLibraryEventIsAlsoWrittenToTheDebugLog) {
    // Reaches the log through one handler. The two checks cover both levels of the argument tree:
    // the root with the scene, and a child with the counter.
    appsFlyer->LevelStarted(7, "S", false);
    EXPECT_TRUE(log.Contains(" - start = S"));
    EXPECT_TRUE(log.Contains(" - levelCounter = 7"));
}

TEST_F(AnalyticsHandlersTest, FirebaseCountsTheFirstThreeAdvertisementsOfTheRun) {
    auto object = platform::GameObject::Create("GameManager");
    auto manager = object->AddComponent<ui::fakes::ScreensManager>();
    manager->Publish();
    for (int shown = 1; shown <= 4; ++shown) {
        // The count is set by hand, because the handler only reads it from the published manager's
        // profile. Values 1 to 3 each add one numbered event, and 4 adds none, while the placement
        // event is sent all four times.
        manager->profile->adData->RewardedWatched = shown;
        firebase->RewardedShown("DeathScreen");
    }
    const auto lines = sdks.firebaseCalls->Lines();
    // Entries are counted, not compared as a list, since the recording also holds the ads event of
    // each call.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), Plain("rewarded_shown_p_DeathScreen")), 4);
    for (const char* n : {"1", "2", "3"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), Plain(std::string("rewarded_shown_n_") + n)), 1) << n;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), Plain("rewarded_shown_n_4")), 0);
}

TEST_F(AnalyticsHandlersTest, FirebaseIsReadyOnlyOnceItsCheckReportsAvailable) {
    struct Case {
        const char* what;
        platform::DependencyCheckResult result;
        bool ready;
    };
    // The last case has no status at all, only a message: the check itself failed. It leaves the
    // handler not ready and is the one that produces the exception entry checked after the loop.
    const std::vector<Case> cases = {
        {"available", {platform::DependencyStatus::Available, {}}, true},
        {"missing", {platform::DependencyStatus::UnavailableMissing, {}}, false},
        {"the check fails", {std::nullopt, "no play services"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The result and the hold are set before the handler is built, because construction starts
        // the check.
        sdks.firebase->SetCheckResult(c.result);
        sdks.firebase->HoldChecks(true);
        FirebaseEventManager late;
        // Runs everything that can run while the check is held, so a handler still not ready here
        // is really waiting for the answer.
        SettleFirebase();
        EXPECT_FALSE(late.IsReady()) << "before the answer";
        // Releasing and waiting completes the check in the background, but readiness changes only
        // when the main thread runs its queue. Hence the second negative check, and only then
        // RunPending().
        sdks.firebase->ReleaseChecks();
        sdks.firebase->HoldChecks(false);
        sdks.firebase->WaitIdle();
        EXPECT_FALSE(late.IsReady()) << "the answer waits for the main thread";
        platform::rx::MainThreadDispatcher::RunPending();
        EXPECT_EQ(late.IsReady(), c.ready);
    }
    EXPECT_TRUE(log.Contains(platform::LogLevel::Exception, "no play services"));
}

TEST_F(AnalyticsHandlersTest, FacebookIsReadyWhileItsSdkIsInitialised) {
    EXPECT_FALSE(facebook->IsReady());
    // The same handler object changes its answer, so the SDK state is read on each call and not
    // kept from construction.
    sdks.facebook->SetInitialized(true);
    EXPECT_TRUE(facebook->IsReady());
}

// Level and screen reports leave no line, and the shown advertisements are sent without their
// placement. Clicks throw std::logic_error, which AnalyticsController logs before going on to the
// next handler. The recording states only that a key is set, not its text.
TEST_F(AnalyticsHandlersTest, TenjinSendsOnlyShownAdvertisementsAndRejectsClicks) {
    TenjinEventManager tenjin("secret-key");
    tenjin.RewardedShown("DeathScreen");
    tenjin.InterstitialShown("");
    tenjin.LevelStarted(1, "S", false);
    tenjin.ScreenView("MenuScreen");
    EXPECT_THROW(tenjin.InterstitialClicked(), std::logic_error);
    EXPECT_THROW(tenjin.RewardedClicked(), std::logic_error);
    EXPECT_EQ(sdks.tenjinCalls->Lines(),
              (Lines{R"({"call":"SendEvent","keySet":true,"name":"RewardedShown"})",
                     R"({"call":"SendEvent","keySet":true,"name":"InterstitialShown"})"}));
}

} // namespace
} // namespace rr::services
