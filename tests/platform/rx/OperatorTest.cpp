/*
 * Feeds values by hand into subjects and reactive properties and compares what comes out at the
 * end of an operator chain. Values travel synchronously, so each result can be checked right after
 * the call that caused it. A subject passes on only what is published after subscription, while a
 * property also replays its current value on subscribing, and several tests depend on that
 * difference. Many tests also check HasObservers, since a finished or disposed chain has to let go
 * of its sources.
 */
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "tests/platform/rx/Recorder.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace rr::platform::rx {
namespace {

using test::Recorder;
using IntPair = std::pair<int, int>;

TEST(Operators, FilterAndProjectCompose) {
    Subject<int> subject;
    auto recorder = Recorder<std::string>::Make();
    subject.Where([](int v) { return v % 2 == 0; })
        .Select([](int v) { return std::to_string(v * 10); })
        .Skip(1)
        .Subscribe(recorder);
    // The even values 2, 4 and 6 become "20", "40" and "60", and Skip then drops the first of
    // these.
    for (int v = 1; v <= 6; ++v)
        subject.OnNext(v);
    subject.OnCompleted();
    EXPECT_EQ(recorder->values, (std::vector<std::string>{"40", "60"}));
    EXPECT_EQ(recorder->completions, 1);
}

TEST(Operators, DistinctUntilChangedDropsRepeatsOnly) {
    Subject<int> subject;
    auto recorder = Recorder<int>::Make();
    subject.DistinctUntilChanged().Subscribe(recorder);
    for (int v : {1, 1, 2, 2, 1, 3, 3})
        subject.OnNext(v);
    // The second 1 is kept because the value just before it was 2; only neighbours are compared.
    EXPECT_EQ(recorder->values, (std::vector<int>{1, 2, 1, 3}));
}

TEST(Operators, TakeCompletesAndUnsubscribes) {
    Subject<int> subject;
    auto recorder = Recorder<int>::Make();
    subject.Take(2).Subscribe(recorder);
    for (int v : {1, 2, 3})
        subject.OnNext(v);
    EXPECT_EQ(recorder->values, (std::vector<int>{1, 2}));
    EXPECT_EQ(recorder->completions, 1);
    EXPECT_FALSE(subject.HasObservers());

    auto none = Recorder<int>::Make();
    // With a count of zero there is nothing to wait for, so completion arrives on subscribing.
    subject.Take(0).Subscribe(none);
    EXPECT_EQ(none->completions, 1);
}

TEST(Operators, TakeOfAReplayingSourceEndsInsideSubscribe) {
    ReactiveProperty<int> value(7);
    auto recorder = Recorder<int>::Make();
    // The property replays 7 during Subscribe, so Take is finished before the handle is returned.
    // The source must still be released, and disposing the handle afterwards must do no harm.
    auto handle = value.Take(1).Subscribe(recorder);
    value.SetValue(8);
    EXPECT_EQ(recorder->values, std::vector<int>{7});
    EXPECT_EQ(recorder->completions, 1);
    EXPECT_FALSE(value.HasObservers());
    handle->Dispose();
}

TEST(Operators, TakeIgnoresValuesPublishedInsideItsLastDelivery) {
    Subject<int> subject;
    std::vector<int> seen;
    auto d = subject.Take(1).Subscribe([&](int v) {
        seen.push_back(v);
        // Publishes again while the last allowed value is still being delivered. Take has to count
        // that value as used up before passing it on, or each delivery would trigger another
        // without end.
        subject.OnNext(v + 1);
    });
    subject.OnNext(1);
    EXPECT_EQ(seen, std::vector<int>{1});
}

TEST(Operators, FirstFailsOnAnEmptySequence) {
    Subject<int> subject;
    auto first = Recorder<int>::Make();
    subject.First().Subscribe(first);
    subject.OnCompleted();
    // An empty sequence has no first value to give, so its completion is turned into an error.
    EXPECT_EQ(first->errors, 1);
    EXPECT_EQ(first->completions, 0);

    Subject<int> other;
    auto got = Recorder<int>::Make();
    other.First().Subscribe(got);
    other.OnNext(4);
    other.OnNext(5);
    EXPECT_EQ(got->values, std::vector<int>{4});
    EXPECT_EQ(got->completions, 1);
}

TEST(Operators, CombineLatestEmitsOnceBothHaveValuesWithTheLatestOfEach) {
    Subject<int> left;
    Subject<int> right;
    auto recorder = Recorder<IntPair>::Make();
    left.CombineLatest(right).Subscribe(recorder);
    left.OnNext(1);
    left.OnNext(2);
    right.OnNext(10);
    left.OnNext(3);
    right.OnNext(20);
    // The 1 never shows because 2 replaced it before the right side had a value. From then on a
    // value on either side emits a pair with the other side's latest.
    EXPECT_EQ(recorder->values, (std::vector<IntPair>{{2, 10}, {3, 10}, {3, 20}}));
    left.OnCompleted();
    right.OnNext(30);
    // The ended left side still supplies its last value, 3. Completion waits for the right side as
    // well.
    EXPECT_EQ(recorder->values.back(), (IntPair{3, 30}));
    EXPECT_EQ(recorder->completions, 0);
    right.OnCompleted();
    EXPECT_EQ(recorder->completions, 1);
}

TEST(Operators, CombineLatestRemembersAFilteredSide) {
    // A state stream filtered to one value, combined with a property: a change of the property
    // later reports again with the remembered state.
    enum class State { Menu, Gameplay };
    ReactiveProperty<State> state(State::Menu);
    ReactiveProperty<int> level(1);
    std::vector<int> started;
    auto d = state.Where([](State s) { return s == State::Gameplay; })
                 .CombineLatest(level, [](State, int l) { return l; })
                 .Subscribe([&](int l) { started.push_back(l); });
    EXPECT_TRUE(started.empty());
    // The level already holds 1, so this first state to pass the filter reports 1.
    state.SetValue(State::Gameplay);
    level.SetValue(2);
    // Menu is stopped by the filter, so the combination keeps Gameplay as its latest state and
    // level 3 is still reported below.
    state.SetValue(State::Menu);
    level.SetValue(3);
    EXPECT_EQ(started, (std::vector<int>{1, 2, 3}));
}

TEST(Operators, ZipPairsInArrivalOrder) {
    Subject<int> left;
    Subject<std::string> right;
    auto recorder = Recorder<std::string>::Make();
    left.Zip(right, [](int l, const std::string& r) { return std::to_string(l) + r; }).Subscribe(recorder);
    left.OnNext(1);
    left.OnNext(2);
    right.OnNext("a");
    right.OnNext("b");
    right.OnNext("c");
    left.OnNext(3);
    // Values wait in a queue for their partner, and either side may be ahead: 1 and 2 wait for "a"
    // and "b", later "c" waits for 3.
    EXPECT_EQ(recorder->values, (std::vector<std::string>{"1a", "2b", "3c"}));
}

TEST(Operators, ZipCompletesWhenAnEndedSideHasNothingWaiting) {
    Subject<int> left;
    Subject<int> right;
    auto recorder = Recorder<IntPair>::Make();
    left.Zip(right).Subscribe(recorder);
    left.OnNext(1);
    left.OnNext(2);
    left.OnCompleted();
    // The left side has ended, but its 1 and 2 still wait for partners. Once 20 has used up the
    // last one no further pair is possible, so the result completes and lets go of the right side.
    EXPECT_EQ(recorder->completions, 0);
    right.OnNext(10);
    EXPECT_EQ(recorder->completions, 0);
    right.OnNext(20);
    EXPECT_EQ(recorder->values, (std::vector<IntPair>{{1, 10}, {2, 20}}));
    EXPECT_EQ(recorder->completions, 1);
    EXPECT_FALSE(right.HasObservers());
}

TEST(Operators, MergeInterleavesAndEndsWithBothSides) {
    Subject<int> a;
    Subject<int> b;
    auto recorder = Recorder<int>::Make();
    auto handle = a.Merge(b).Subscribe(recorder);
    a.OnNext(1);
    b.OnNext(2);
    a.OnCompleted();
    b.OnNext(3);
    // One side has ended, but the other can still deliver.
    EXPECT_EQ(recorder->completions, 0);
    b.OnCompleted();
    EXPECT_EQ(recorder->values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(recorder->completions, 1);
}

TEST(Operators, DisposingACombinedPipelineLeavesBothSources) {
    Subject<int> a;
    Subject<int> b;
    auto handle = a.Merge(b).Where([](int) { return true; }).Subscribe([](int) {});
    EXPECT_TRUE(a.HasObservers());
    EXPECT_TRUE(b.HasObservers());
    handle->Dispose();
    EXPECT_FALSE(a.HasObservers());
    EXPECT_FALSE(b.HasObservers());
}

TEST(Operators, ErrorPassesThroughAndEndsCombination) {
    Subject<int> a;
    Subject<int> b;
    auto recorder = Recorder<IntPair>::Make();
    a.CombineLatest(b).Subscribe(recorder);
    a.OnError(std::make_exception_ptr(std::runtime_error("left failed")));
    b.OnNext(1);
    EXPECT_EQ(recorder->errors, 1);
    EXPECT_EQ(recorder->lastError, "left failed");
    // Unlike a completion, an error on one side ends the combination at once and drops the other
    // source.
    EXPECT_FALSE(b.HasObservers());
}

TEST(Operators, CombineWithATemporaryPipelineThroughConstViews) {
    ReactiveProperty<int> a(1);
    Subject<int> b;
    const IReadOnlyReactiveProperty<int>& view = a;
    auto recorder = Recorder<IntPair>::Make();
    // The filtered stream is a temporary that is gone after this statement, so the subscription
    // must itself hold what it needs from it. The -1 is filtered out, so the first pair waits for
    // the 5.
    view.CombineLatest(b.Where([](int v) { return v > 0; })).Subscribe(recorder);
    b.OnNext(-1);
    b.OnNext(5);
    a.SetValue(2);
    EXPECT_EQ(recorder->values, (std::vector<IntPair>{{1, 5}, {2, 5}}));
}

TEST(Operators, EmptyStreamNeverEmits) {
    Stream<int> empty;
    EXPECT_FALSE(empty);
    auto recorder = Recorder<int>::Make();
    // A stream without a source still takes operators and returns a handle that can be disposed.
    empty.Where([](int) { return true; }).Subscribe(recorder)->Dispose();
    EXPECT_TRUE(recorder->values.empty());
}

} // namespace
} // namespace rr::platform::rx
