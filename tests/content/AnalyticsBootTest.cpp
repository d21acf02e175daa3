/*
 * Boots the game and checks what its analytics services receive. One test replaces the services
 * with recorders and looks at the order of the handlers and the first calls; the other leaves them
 * as they are and reads the trace files they write. Expected calls are mostly matched by fragment,
 * so further fields in a line don't disturb the checks.
 */
#include "platform/analytics/AnalyticsSdks.h"
#include "platform/io/DataFolder.h"
#include "platform/purchasing/PurchasingModule.h"
#include "tests/content/GameBootFixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::content {
namespace {

using AnalyticsBootTest = GameBootFixture;

// Answers whether one single line holds the whole fragment; a match is never pieced together from
// two lines.
bool HasLineWith(const std::vector<std::string>& lines, const std::string& fragment) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

TEST_F(AnalyticsBootTest, TheRootBuildsTheSevenHandlersInOrderAndTheFirstLevelIsReported) {
    // Has to come before Boot(), since the calls checked below are made during the boot.
    const auto sdks = platform::AnalyticsSdks::Record();
    Boot();
    std::vector<std::string> handlers;
    for (const auto& line : log.Lines())
        if (const auto at = line.text.find("ANALYTIC: "); at != std::string::npos)
            handlers.push_back(line.text.substr(at + 10));
    // Comparing whole vectors checks order and number together, so a handler that is added,
    // missing or moved fails here.
    EXPECT_EQ(handlers, (std::vector<std::string>{"AppMetricaEventManager", "AppsFlyerEventManager",
                                                  "FacebookEventManager", "FirebaseEventManager",
                                                  "MyTrackerEventManager", "TenjinEventManager",
                                                  "GameAnalyticsHandler"}));
    EXPECT_TRUE(HasLineWith(sdks.appsFlyerCalls->Lines(), R"("name":"levels","parameters":{"start":)"));
    EXPECT_TRUE(HasLineWith(sdks.tenjinCalls->Lines(), R"({"call":"Connect")"));
    EXPECT_TRUE(HasLineWith(sdks.facebookCalls->Lines(), R"({"call":"ActivateApp"})"));
    // GameAnalytics starts after the root is built, before the first frame: the boot's start is
    // reported before it is ready, so it is not seen there.
    EXPECT_EQ(sdks.gameAnalyticsCalls->Lines().front(), R"({"call":"Initialize"})");
    EXPECT_EQ(platform::Purchasing::Module()->ListenerCount(), 1u) << "the purchase tracker";
}

TEST_F(AnalyticsBootTest, ARunLeavesOneTraceFilePerService) {
    Boot();
    for (const char* service : {"appmetrica", "appsflyer", "facebook", "firebase", "mytracker", "tenjin", "gameanalytics"}) {
        // Opening for reading doesn't create a file, so a good stream proves that the run wrote
        // it.
        std::ifstream in(platform::JsonLinesFileSink::PathFor(service));
        EXPECT_TRUE(in.good()) << service;
    }
    std::ifstream in(platform::JsonLinesFileSink::PathFor("appsflyer"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // The start value is itself JSON stored as a string, which is why its inner quotes carry
    // backslashes in the file.
    EXPECT_TRUE(HasLineWith(lines, R"("start":"{\"Level_001\":)"));
}

} // namespace
} // namespace rr::content
