/*
 * Sends small trees of analytics arguments through the AppsFlyer, Facebook, Firebase and MyTracker
 * adapters and compares the call each SDK double records. An adapter turns the tree into the
 * parameters its service accepts: nested objects for Facebook, and JSON text inside a flat set of
 * parameters for the other three. The table test pins these forms for the same input, and the
 * remaining tests cover input that cannot be converted, where an adapter throws before its SDK is
 * called.
 */
#include "services/analytics/ServiceAnalyticsAdapters.h"

#include "platform/analytics/AnalyticsSdks.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::services {
namespace {

// The node's own value becomes the key of the object nested under "rewarded", and the only child's
// text becomes the value there. The child's key "placement" therefore appears in none of the
// expected lines.
AnalyticsArg Rewarded() {
    AnalyticsArg node("rewarded", std::string());
    node.Add(AnalyticsArg("placement", std::string("DeathScreen")));
    return node;
}

// With several children the node's value "S" becomes a key that holds an object of them, in the
// order they were added. The counter is an integer here but arrives as the text "7".
AnalyticsArg LevelStart() {
    AnalyticsArg node("start", std::string("S"));
    node.Add(AnalyticsArg("level", std::string("S")));
    node.Add(AnalyticsArg("levelCounter", 7));
    node.Add(AnalyticsArg("isEndless", std::string("False")));
    return node;
}

class ServiceAdaptersTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sdks = platform::AnalyticsSdks::Record();
    }

    // Sends one event through all four adapters over fresh bridges.
    void SendToAll(const std::string& name, const std::vector<AnalyticsArg>& nodes) {
        // The adapters run one after another, so an exception from one would keep the later ones
        // from being called. Tests that expect a throw therefore call each adapter separately.
        AppsFlyerAnalyticsAdapter(std::make_shared<AppsFlyerImpl>()).Send(name, nodes);
        FacebookAnalyticsAdapter(std::make_shared<FacebookImpl>()).Send(name, nodes);
        FirebaseAnalyticsAdapter(std::make_shared<FirebaseImpl>()).Send(name, nodes);
        MyTrackerAnalyticsAdapter(std::make_shared<MyTrackerImpl>()).Send(name, nodes);
    }

    platform::AnalyticsSdks::Recording sdks;
};

// Each row: the event, then the line each service's SDK receives.
struct AdapterCase {
    const char* what;
    std::string event;
    std::vector<AnalyticsArg> nodes;
    // AppsFlyer and MyTracker expect the tree as escaped JSON text in a map, Facebook as real
    // nested objects, and Firebase as a list of name and value pairs holding the same escaped
    // text.
    std::string appsFlyer, facebook, firebase, myTracker;
};

TEST_F(ServiceAdaptersTest, TreesReachEachServiceInItsOwnForm) {
    const std::vector<AdapterCase> cases = {
        {"single child: the child's key disappears", "ads",
         {Rewarded()},
         R"({"call":"SendEvent","name":"ads","parameters":{"rewarded":"{\"\":\"DeathScreen\"}"}})",
         R"({"call":"LogAppEvent","name":"ads","valueToSum":null,"parameters":{"rewarded":{"":"DeathScreen"}}})",
         R"({"call":"LogEvent","name":"ads","parameters":[{"name":"rewarded","value":"{\"\":\"DeathScreen\"}"}]})",
         R"({"call":"TrackEvent","name":"ads","parameters":{"rewarded":"{\"\":\"DeathScreen\"}"}})"},
        {"several children nest under the value, keys in order", "levels",
         {LevelStart()},
         R"({"call":"SendEvent","name":"levels","parameters":{"start":"{\"S\":{\"level\":\"S\",\"levelCounter\":\"7\",\"isEndless\":\"False\"}}"}})",
         R"({"call":"LogAppEvent","name":"levels","valueToSum":null,"parameters":{"start":{"S":{"level":"S","levelCounter":"7","isEndless":"False"}}}})",
         R"({"call":"LogEvent","name":"levels","parameters":[{"name":"start","value":"{\"S\":{\"level\":\"S\",\"levelCounter\":\"7\",\"isEndless\":\"False\"}}"}]})",
         R"({"call":"TrackEvent","name":"levels","parameters":{"start":"{\"S\":{\"level\":\"S\",\"levelCounter\":\"7\",\"isEndless\":\"False\"}}"}})"},
        {"integer leaf", "idle",
         {AnalyticsArg("level", 4)},
         R"({"call":"SendEvent","name":"idle","parameters":{"level":"4"}})",
         R"({"call":"LogAppEvent","name":"idle","valueToSum":null,"parameters":{"level":"4"}})",
         R"({"call":"LogEvent","name":"idle","parameters":[{"name":"level","value":"4"}]})",
         R"({"call":"TrackEvent","name":"idle","parameters":{"level":"4"}})"},
        {"no nodes", "empty",
         {},
         R"({"call":"SendEvent","name":"empty","parameters":{}})",
         R"({"call":"LogAppEvent","name":"empty","valueToSum":null,"parameters":{}})",
         R"({"call":"LogEvent","name":"empty","parameters":[]})",
         R"({"call":"TrackEvent","name":"empty","parameters":{}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SendToAll(c.event, c.nodes);
        // Comparing with a list of one also shows that an event gives a single call per service,
        // even when it has no nodes.
        EXPECT_EQ(sdks.appsFlyerCalls->Lines(), std::vector<std::string>{c.appsFlyer});
        EXPECT_EQ(sdks.facebookCalls->Lines(), std::vector<std::string>{c.facebook});
        EXPECT_EQ(sdks.firebaseCalls->Lines(), std::vector<std::string>{c.firebase});
        EXPECT_EQ(sdks.myTrackerCalls->Lines(), std::vector<std::string>{c.myTracker});
        // The rows share one recording, so each list is emptied before the next row. The loop
        // copies the handles, which still refer to the same recorders.
        for (const auto& r : {sdks.appsFlyerCalls, sdks.facebookCalls, sdks.firebaseCalls, sdks.myTrackerCalls})
            r->Clear();
    }
}

TEST_F(ServiceAdaptersTest, AMissingTextReachesFacebookAndFailsTheTextServices) {
    // The text is absent, not merely empty. Facebook's parameters can hold a JSON null for it,
    // while the other three adapters need a real text and throw.
    const std::vector<AnalyticsArg> nodes{AnalyticsArg("placement", std::nullopt)};
    FacebookAnalyticsAdapter(std::make_shared<FacebookImpl>()).Send("ads", nodes);
    EXPECT_EQ(sdks.facebookCalls->Lines(),
              std::vector<std::string>{
                  R"({"call":"LogAppEvent","name":"ads","valueToSum":null,"parameters":{"placement":null}})"});
    EXPECT_THROW(AppsFlyerAnalyticsAdapter(std::make_shared<AppsFlyerImpl>()).Send("ads", nodes),
                 std::invalid_argument);
    EXPECT_THROW(FirebaseAnalyticsAdapter(std::make_shared<FirebaseImpl>()).Send("ads", nodes),
                 std::invalid_argument);
    EXPECT_THROW(MyTrackerAnalyticsAdapter(std::make_shared<MyTrackerImpl>()).Send("ads", nodes),
                 std::invalid_argument);
    // The exception has to come before the SDK call, so that no partly filled event is sent.
    EXPECT_TRUE(sdks.appsFlyerCalls->Lines().empty());
}

TEST_F(ServiceAdaptersTest, ARepeatedKeyAtOneLevelLosesTheEvent) {
    AnalyticsArg parent("p", std::string("v"));
    // Siblings with the same key would end up in the same nested object. Neither the first nor the
    // last value wins: the conversion throws and the event is not sent.
    parent.Add(AnalyticsArg("a", std::string("1")));
    parent.Add(AnalyticsArg("a", std::string("2")));
    EXPECT_THROW(FacebookAnalyticsAdapter(std::make_shared<FacebookImpl>()).Send("e", {parent}),
                 std::invalid_argument);
    // The rule holds for the top-level nodes too, where the repeated "k" would name two parameters
    // of one event.
    EXPECT_THROW(FacebookAnalyticsAdapter(std::make_shared<FacebookImpl>())
                     .Send("e", {AnalyticsArg("k", std::string("1")), AnalyticsArg("k", std::string("2"))}),
                 std::invalid_argument);
    EXPECT_TRUE(sdks.facebookCalls->Lines().empty());
}

} // namespace
} // namespace rr::services
