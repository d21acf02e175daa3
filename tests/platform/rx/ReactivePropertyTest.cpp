/*
 * Exercises a value cell that replays its current value to a new subscriber and then reports
 * changes. A write equal to the held value is silent unless it is forced or the type has no
 * equality. Later tests write from inside callbacks, dispose the property and let a derived stream
 * outlive it.
 */
#include "platform/rx/ReactiveProperty.h"

#include "tests/platform/rx/Recorder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace rr::platform::rx {
namespace {

using test::Recorder;

TEST(ReactiveProperty, ReplaysCurrentValueThenNotifiesChangesOnly) {
    ReactiveProperty<int> level(1);
    auto recorder = Recorder<int>::Make();
    level.Subscribe(recorder);
    level.SetValue(1);
    level.SetValue(2);
    level.SetValue(2);
    level.SetValue(3);
    EXPECT_EQ(recorder->values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(level.Value(), 3);
}

TEST(ReactiveProperty, ForcedNotifyDeliversAnEqualValue) {
    ReactiveProperty<std::string> name("a");
    auto recorder = Recorder<std::string>::Make();
    name.Subscribe(recorder);
    name.SetValueAndForceNotify("a");
    EXPECT_EQ(recorder->values, (std::vector<std::string>{"a", "a"}));
}

TEST(ReactiveProperty, SkipOneIgnoresTheReplay) {
    ReactiveProperty<int> count(5);
    std::vector<int> seen;
    auto d = count.Skip(1).Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty());
    count.SetValue(6);
    EXPECT_EQ(seen, std::vector<int>{6});
}

struct NoEquality {
    int x = 0;
};

TEST(ReactiveProperty, TypeWithoutEqualityAlwaysNotifies) {
    ReactiveProperty<NoEquality> cell;
    int calls = 0;
    auto d = cell.Subscribe([&](const NoEquality&) { ++calls; });
    cell.SetValue(NoEquality{});
    cell.SetValue(NoEquality{});
    // One replay plus two writes: without operator== an equal write cannot be recognised, so it
    // notifies.
    EXPECT_EQ(calls, 3);
}

TEST(ReactiveProperty, SetDuringReplayReachesTheNewSubscriber) {
    ReactiveProperty<int> value(0);
    std::vector<int> seen;
    auto d = value.Subscribe([&](int v) {
        seen.push_back(v);
        // This write happens while Subscribe is still replaying 0, before d is assigned. The new
        // subscriber must not miss it.
        if (v == 0) value.SetValue(1);
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}

TEST(ReactiveProperty, NestedSetLeavesEverySubscriberOnTheCurrentValue) {
    ReactiveProperty<int> value(0);
    auto clamp = value.Skip(1).Subscribe([&](int v) {
        // This subscriber comes first, so its write of 10 runs before the recorder has been handed
        // 50. A stale 50 arriving last would leave the recorder out of step with the property,
        // hence the check on the last value only.
        if (v > 10) value.SetValue(10);
    });
    auto recorder = Recorder<int>::Make();
    value.Subscribe(recorder);
    value.SetValue(50);
    ASSERT_FALSE(recorder->values.empty());
    EXPECT_EQ(recorder->values.back(), 10);
    EXPECT_EQ(value.Value(), 10);
}

TEST(ReactiveProperty, DisposeCompletesSubscribersAndKeepsTheValue) {
    ReactiveProperty<int> value(4);
    auto recorder = Recorder<int>::Make();
    value.Subscribe(recorder);
    value.Dispose();
    // Disposal ends notification, not storage: 9 is kept but the recorder still holds only 4.
    value.SetValue(9);
    EXPECT_EQ(recorder->completions, 1);
    EXPECT_EQ(recorder->values, std::vector<int>{4});
    EXPECT_EQ(value.Value(), 9);
    auto late = Recorder<int>::Make();
    value.Subscribe(late);
    EXPECT_EQ(late->completions, 1);
    EXPECT_TRUE(late->values.empty());
}

TEST(ReactiveProperty, ReadOnlyViewObservesTheSameValue) {
    ReactiveProperty<bool> flag(false);
    IReadOnlyReactiveProperty<bool>& view = flag.AsReadOnly();
    std::vector<bool> seen;
    auto d = view.Subscribe([&](bool v) { seen.push_back(v); });
    flag.SetValue(true);
    EXPECT_TRUE(view.Value());
    EXPECT_TRUE(view.HasValue());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST(ReactiveProperty, PipelineOutlivesTheProperty) {
    // Both are declared outside the inner scope so that they survive the property.
    Stream<int> doubled;
    DisposablePtr handle;
    {
        ReactiveProperty<int> value(2);
        doubled = value.Select([](int v) { return v * 2; });
        handle = doubled.Subscribe([](int) {});
    }
    std::vector<int> seen;
    auto late = doubled.Subscribe([&](int v) { seen.push_back(v); });
    // The pipeline keeps the last value alive by itself and replays 2 * 2 = 4.
    EXPECT_EQ(seen, std::vector<int>{4});
    handle->Dispose();
}

} // namespace
} // namespace rr::platform::rx
