/*
 * Runs the analytics start-up components, two scripted actions and the analytics controller
 * against recording SDK doubles, then compares the calls those doubles noted, one JSON line per
 * call, with literal expectations. SetUp installs a new recording and fills a shared
 * configuration; a test adds a component, hands it that configuration where it needs one, and
 * steps a frame so that its start-up work runs. The lines are compared as ordered lists, so the
 * sequence of calls is checked along with their content.
 */
#include "services/analytics/AnalyticsActions.h"
#include "services/analytics/AnalyticsConfiguration.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/GameAnalyticsHandler.h"
#include "services/analytics/SceneAnalyticsHandler.h"
#include "services/analytics/SdkStartupComponents.h"

#include "platform/analytics/AnalyticsSdks.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/rx/MainThreadDispatcher.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::services {
namespace {

using Lines = std::vector<std::string>;

class AnalyticsStartupTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sdks = platform::AnalyticsSdks::Record();
        configuration->tenjinApiKey = "tenjin-secret";
        configuration->appsFlyerDevKey = "flyer-secret";
        configuration->appsFlyerAppId = "com.rescuerun.game";
    }

    platform::AnalyticsSdks::Recording sdks;
    std::shared_ptr<AnalyticsConfiguration> configuration = std::make_shared<AnalyticsConfiguration>();
};

TEST_F(AnalyticsStartupTest, FacebookTurnsItsEventsOnWhenItsInitialisationCompletes) {
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "initialised later" : "already initialised");
        // A new recording per pass keeps the first pass's lines out of the second comparison.
        sdks = platform::AnalyticsSdks::Record();
        // With late false the SDK already counts as initialised and no Init call is expected. With
        // late true Init is recorded but held, so nothing may follow it until CompleteInit.
        sdks.facebook->SetInitialized(!late);
        sdks.facebook->HoldInit(late);
        platform::GameObject::Create("fb")->AddComponent<FBComponent>();
        if (late) {
            EXPECT_EQ(sdks.facebookCalls->Lines(), Lines{R"({"call":"Init"})"});
            sdks.facebook->CompleteInit();
        }
        auto lines = sdks.facebookCalls->Lines();
        // The held pass has Init in front, already checked above; without it both passes must give
        // the same three calls.
        if (late) lines.erase(lines.begin());
        EXPECT_EQ(lines, (Lines{R"({"call":"ActivateApp"})", R"({"call":"SetAutoLogAppEventsEnabled","enabled":true})",
                                R"({"call":"SetAdvertiserIDCollectionEnabled","enabled":true})"}));
    }
}

TEST_F(AnalyticsStartupTest, FirebaseLogsInAgainOnlyWhenItsDependenciesAreAvailable) {
    // The order matters: the frame step starts the component, WaitIdle lets the dependency check
    // finish, and only then can RunPending deliver its result on the main thread. Pumping the
    // dispatcher earlier could miss a result queued afterwards.
    const auto startAndSettle = [this](const char* name) {
        platform::GameObject::Create(name)->AddComponent<FirebaseConnect>();
        StepFrames(1);
        sdks.firebase->WaitIdle();
        platform::rx::MainThreadDispatcher::RunPending();
    };
    const std::string login = R"({"call":"LogEvent","name":"login"})";
    const std::string check = R"({"call":"CheckAndFixDependenciesAsync"})";
    startAndSettle("available");
    // The first login precedes the check and does not depend on it; the second needs a good
    // result, which is why the disabled case below ends after the check.
    EXPECT_EQ(sdks.firebaseCalls->Lines(), (Lines{login, check, login}));

    sdks.firebaseCalls->Clear();
    sdks.firebase->SetCheckResult({platform::DependencyStatus::UnavailableDisabled, {}});
    startAndSettle("disabled");
    EXPECT_EQ(sdks.firebaseCalls->Lines(), (Lines{login, check}));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableDisabled"));
}

TEST_F(AnalyticsStartupTest, TenjinConnectsAtStartAndAfterEachReturnFromAPause) {
    auto tenjin = platform::GameObject::Create("tenjin")->AddComponent<TenjinController>();
    tenjin->configuration = configuration;
    StepFrames(1);
    platform::Application::NotifyPause(true);
    platform::Application::NotifyPause(false);
    const std::string connect = R"({"call":"Connect","keySet":true})";
    // One connect comes from the start and one from the pause and return taken together; a third
    // would mean that both notifications connect.
    EXPECT_EQ(sdks.tenjinCalls->Lines(), (Lines{connect, connect}));
    // The recorded line only tells that a key was set, so the value itself is checked on the
    // component.
    EXPECT_EQ(tenjin->ApiKey(), "tenjin-secret");
}

TEST_F(AnalyticsStartupTest, AppsFlyerStartsWithTheConfiguredKeyWithoutWritingIt) {
    auto flyer = platform::GameObject::Create("flyer")->AddComponent<AppsFlyerController>();
    flyer->configuration = configuration;
    StepFrames(1);
    EXPECT_EQ(sdks.appsFlyerCalls->Lines(),
              (Lines{R"({"call":"SetDevKey","keySet":true})", R"({"call":"SetAppID","appId":"com.rescuerun.game"})",
                     R"({"call":"StartSDK","keySet":true,"callbackObject":"AppsFlyerTrackerCallbacks"})"}));
    EXPECT_FALSE(log.Contains("flyer-secret"));
}

TEST_F(AnalyticsStartupTest, MyTrackerAppliesItsParametersOnlyWhenAskedTo) {
    for (const bool setup : {false, true}) {
        sdks.myTrackerCalls->Clear();
        MyTrackerInit action;
        action.setupParams.SetConstant(platform::fsm::FsmValue::Bool(setup));
        action.OnEnter();
        // The action is given no key here, so keySet is false in both passes.
        Lines expected{R"({"call":"Create","keySet":false})"};
        // The parameters belong between Create and Init, so this line is added before the Init
        // line.
        if (setup)
            expected.push_back(
                R"({"call":"SetTrackerParams","isTrackingLaunchEnabled":true,"launchTimeout":30,"bufferingPeriod":900,"forcingPeriod":900,"isTrackingLocationEnabled":true,"region":"RU"})");
        expected.push_back(R"({"call":"Init"})");
        EXPECT_EQ(sdks.myTrackerCalls->Lines(), expected) << setup;
        EXPECT_TRUE(action.IsFinished());
    }
}

TEST_F(AnalyticsStartupTest, ScriptedReportsWithoutAGameManagerAreLoggedAndFinish) {
    // No GameManager is created in this test. The action has to log the error and still finish, or
    // whatever waits for IsFinished would be stuck.
    SendPurchaseTapAnalyticsEvent tap;
    tap.OnEnter();
    EXPECT_TRUE(tap.IsFinished());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "GameManager is NULL"));
}

TEST_F(AnalyticsStartupTest, GameAnalyticsHearsTheControllerOnlyOnceStarted) {
    auto handler = platform::GameObject::Create("ga")->AddComponent<GameAnalyticsHandler>();
    AnalyticsController controller(
        {std::make_shared<SceneAnalyticsHandler<GameAnalyticsHandler>>(platform::Ref<GameAnalyticsHandler>(handler))});
    EXPECT_TRUE(log.Contains("ANALYTIC: GameAnalyticsHandler"));
    // The handler has not been through a frame yet, so this report is dropped, not kept for later:
    // the full list below opens with Initialize and holds no screen view.
    controller.ScreenView("MenuScreen");
    EXPECT_TRUE(sdks.gameAnalyticsCalls->Lines().empty());
    StepFrames(1);
    // The arguments are folded into one event name: 4 saved at level 12 in mode "S", not
    // unlimited, gives gameplay:result:12:S:False:saved_4 with the value 1.0.
    controller.PeopleSaved(4, 12, "S", false);
    controller.LevelStarted(12, "S", true);
    controller.IdleLevelUp(6);
    controller.TryBuyCar(3, false);
    controller.RewardedRewarded("DeathScreen");
    controller.Purchase(platform::StoreProduct{"gold", "", platform::ProductType::Subscription, {}, "", "", 1.0, "EUR",
                                               {}, {}});
    EXPECT_EQ(sdks.gameAnalyticsCalls->Lines(),
              (Lines{R"({"call":"Initialize"})",
                     R"({"call":"NewDesignEvent","eventName":"gameplay:result:12:S:False:saved_4","eventValue":1.0})",
                     R"({"call":"NewProgressionEvent","status":"Start","progression01":"S","progression02":"levelNumber: 12","progression03":"unlimitedMode: True"})",
                     R"({"call":"NewDesignEvent","eventName":"idle_upgrade:levelup","eventValue":6.0})",
                     R"({"call":"NewResourceEvent","flowType":"Source","currency":"UnlockVehicle","amount":1.0,"itemType":"VehicleId","itemId":"3"})",
                     R"({"call":"NewDesignEvent","eventName":"rewarde:rewarded","eventValue":null})",
                     R"({"call":"NewBusinessEvent","currency":"EUR","amount":1,"itemType":"Subscription","itemId":"gold","cartType":""})"}));
    platform::Destroy(platform::Ref<platform::GameObject>(&handler->gameObject()));
    // The controller still holds its wrapper around the destroyed component. The frame step lets
    // the destruction take effect first, and Clear drops the earlier lines so that an empty list
    // proves the last call was ignored.
    StepFrames(1);
    sdks.gameAnalyticsCalls->Clear();
    controller.ScreenView("MenuScreen");
    EXPECT_TRUE(sdks.gameAnalyticsCalls->Lines().empty()) << "a destroyed handler is no longer ready";
}

} // namespace
} // namespace rr::services
