/*
 * Checks the event library itself: argument trees, the walk over them, their conversion for
 * AppMetrica, and delivery through a list of adapters. Analytics gives the event to its adapters
 * in order, and each renders the tree in its own way: the debug adapter as one log entry with a
 * line per node, the AppMetrica adapter as nested dictionaries. An exception from an adapter
 * leaves Send and keeps the later adapters from running.
 */
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsArgTraverse.h"
#include "services/analytics/AppMetricaAnalyticsAdapter.h"
#include "services/analytics/DebugLogAnalyticsAdapter.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::services {
namespace {

using Json = nlohmann::ordered_json;

// Keeps each message and its parameters in memory. Tests hold their own pointer to it, so they can
// read the events after the adapter has used it.
class RecordingAppMetrica final : public IAppMetricaImpl {
public:
    void ReportEvent(const std::string& message, const Json& parameters) override {
        events.emplace_back(message, parameters);
    }
    std::vector<std::pair<std::string, Json>> events;
};

class NamedAdapter final : public IAnalyticsAdapter {
public:
    NamedAdapter(std::string name, std::vector<std::string>& calls, bool fail = false)
        : name(std::move(name)), calls(calls), fail(fail) {}
    // Records before it throws, so a failing adapter still appears in the list.
    void Send(const std::string& eventName, const std::vector<AnalyticsArg>&) override {
        calls.push_back(name + ":" + eventName);
        if (fail) throw std::runtime_error("adapter failed");
    }
    std::string name;
    std::vector<std::string>& calls;
    bool fail;
};

// A root with three children that mixes text and an integer. The scene appears twice, as the
// root's value and as the "level" child.
AnalyticsArg LevelStart(const std::string& scene) {
    AnalyticsArg start("start", scene);
    start.Add(AnalyticsArg("level", scene));
    start.Add(AnalyticsArg("levelCounter", 7));
    start.Add(AnalyticsArg("isEndless", std::string("False")));
    return start;
}

TEST(AnalyticsArgTest, ValueIsTextForBothKindsAndChildrenEnumerateInOrder) {
    AnalyticsArg number("n", -42);
    EXPECT_EQ(number.Type, ArgType::Int);
    EXPECT_EQ(number.Value(), "-42");
    // An integer argument leaves StringValue unset; Value() builds the text from the number.
    EXPECT_FALSE(number.StringValue.has_value());

    AnalyticsArg absent("s", std::nullopt);
    EXPECT_FALSE(absent.Value().has_value());
    EXPECT_EQ(absent.begin(), absent.end());
    // A node without children has no child list, yet begin() equals end(), so looping over a leaf
    // is valid.
    EXPECT_EQ(absent.Nodes(), nullptr);

    std::vector<std::string> keys;
    // The loop keeps the returned temporary alive until it ends, so iterating over it directly is
    // fine.
    for (const auto& child : LevelStart("L1"))
        keys.push_back(child.Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"level", "levelCounter", "isEndless"}));
}

TEST(AnalyticsArgTest, AddStoresACopySoLaterChangesToTheChildAreNotSeen) {
    AnalyticsArg parent("p", std::string("v"));
    AnalyticsArg child("c", std::string("before"));
    parent.Add(child);
    // Changes both the value and the children of the original after it was added; the stored copy
    // shows neither.
    child.StringValue = "after";
    child.Add(AnalyticsArg("g", 1));
    ASSERT_EQ(parent.Nodes()->size(), 1u);
    EXPECT_EQ(parent.Nodes()->front().Value(), "before");
    EXPECT_FALSE(parent.Nodes()->front().HasChildren());
}

TEST(AnalyticsArgTraverseTest, LinearWalksTheForestPreOrder) {
    AnalyticsArg a("a", 1);
    AnalyticsArg b("b", 2);
    // The child "c" has to be added before "b" goes into "a", since Add copies the node as it is
    // at that moment.
    b.Add(AnalyticsArg("c", 3));
    a.Add(b);
    a.Add(AnalyticsArg("d", 4));
    const std::vector<AnalyticsArg> forest{a, AnalyticsArg("e", 5)};
    std::string keys;
    AnalyticsArgTraverse::Linear(
        forest, [](const AnalyticsArg& node) { return node.Key; },
        [&](const std::string& key) { keys += key; });
    // A node comes before its children, and a whole tree before the next one: a, b, c, d, then the
    // second root e.
    EXPECT_EQ(keys, "abcde");
}

TEST(AppMetricaAdapterTest, BuildArgTurnsTreesIntoNestedDictionaries) {
    AnalyticsArg rewarded("rewarded", std::string(""));
    rewarded.Add(AnalyticsArg("placement", std::string("DeathScreen")));
    struct Case {
        const char* name;
        AnalyticsArg node;
        Json expected;
    };
    // A leaf yields its value as text, so 7 becomes "7". For a node with children, its value
    // becomes the key and its own key is not part of the result: the root "start" with value "S"
    // gives {"S": {...}}.
    const std::vector<Case> cases{
        {"leaf text", AnalyticsArg("k", std::string("v")), "v"},
        {"leaf integer", AnalyticsArg("k", 7), "7"},
        {"one child: the child's key is dropped", rewarded, Json{{"", "DeathScreen"}}},
        {"several children", LevelStart("S"),
         Json{{"S", Json{{"level", "S"}, {"levelCounter", "7"}, {"isEndless", "False"}}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppMetricaAnalyticsAdapter::BuildArg(c.node), c.expected) << c.name;
}

TEST(AppMetricaAdapterTest, FaultyTreesAreRejected) {
    // A node with children needs a value, because that value serves as the dictionary key. Two
    // children with the same key are refused as well, since they would claim one entry.
    AnalyticsArg noValue("k", std::nullopt);
    noValue.Add(AnalyticsArg("c", 1));
    EXPECT_THROW(AppMetricaAnalyticsAdapter::BuildArg(noValue), std::invalid_argument);

    AnalyticsArg repeatedChild("k", std::string("v"));
    repeatedChild.Add(AnalyticsArg("c", 1));
    repeatedChild.Add(AnalyticsArg("c", 2));
    EXPECT_THROW(AppMetricaAnalyticsAdapter::BuildArg(repeatedChild), std::invalid_argument);

    EXPECT_THROW(AppMetricaAnalyticsAdapter(nullptr), std::invalid_argument);
}

TEST(AnalyticsTest, EmptyEventReachesEveryAdapter) {
    test::LogCapture log;
    auto metrica = std::make_shared<RecordingAppMetrica>();
    Analytics analytics({std::make_shared<DebugLogAnalyticsAdapter>(),
                         std::make_shared<AppMetricaAnalyticsAdapter>(metrica)});
    analytics.Send("empty", {});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Analytics: empty\n");
    ASSERT_EQ(metrica->events.size(), 1u);
    EXPECT_EQ(metrica->events[0].first, "empty");
    // An event without arguments arrives as an empty object, not as null.
    EXPECT_EQ(metrica->events[0].second, Json::object());
}

TEST(AnalyticsTest, DebugLogWritesEveryNodeRootFirstInOneEntry) {
    test::LogCapture log;
    DebugLogAnalyticsAdapter adapter;
    adapter.Send("level_start", {LevelStart("S")});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::Info);
    // Depth is not shown: the children follow the root with the same prefix, and each line, the
    // last included, ends with a newline.
    EXPECT_EQ(
        log.Lines()[0].text,
        "Analytics: level_start\n - start = S\n - level = S\n - levelCounter = 7\n - isEndless = False\n");
}

TEST(AnalyticsTest, DuplicateTopLevelKeyIsLoggedByTheDebugAdapterAndStopsAtAppMetrica) {
    test::LogCapture log;
    std::vector<std::string> calls;
    auto metrica = std::make_shared<RecordingAppMetrica>();
    Analytics analytics({std::make_shared<DebugLogAnalyticsAdapter>(),
                         std::make_shared<AppMetricaAnalyticsAdapter>(metrica),
                         std::make_shared<NamedAdapter>("after", calls)});
    // The debug adapter runs first and writes both values. The AppMetrica adapter then throws
    // before reporting anything, so the adapter named "after" is never called.
    EXPECT_THROW(analytics.Send("dup", {AnalyticsArg("k", 1), AnalyticsArg("k", 2)}), std::invalid_argument);
    EXPECT_TRUE(log.Contains(" - k = 1\n - k = 2\n"));
    EXPECT_TRUE(metrica->events.empty());
    EXPECT_TRUE(calls.empty());
}

TEST(AnalyticsTest, AdaptersRunInOrderAndAFailureStopsTheEvent) {
    std::vector<std::string> calls;
    Analytics analytics({std::make_shared<NamedAdapter>("a", calls),
                         std::make_shared<NamedAdapter>("b", calls, true),
                         std::make_shared<NamedAdapter>("c", calls)});
    EXPECT_THROW(analytics.Send("e", {}), std::runtime_error);
    // "b" is in the list because it was reached, and "c" is absent because the exception ended the
    // loop. AnalyticsController behaves differently and carries on after a failing handler.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:e", "b:e"}));
    // A null adapter is refused at construction, whereas the controller leaves null handlers out
    // and logs them.
    EXPECT_THROW(Analytics({nullptr}), std::invalid_argument);
}

} // namespace
} // namespace rr::services
