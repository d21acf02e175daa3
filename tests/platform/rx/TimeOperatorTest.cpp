/*
 * Checks throttles, timers, intervals, delays and frame streams against a clock stepped by hand,
 * so no test waits for real time. Each Step advances the clock and then runs the update tick: due
 * timers fire inside Step, and a value published between steps carries the time of the last one.
 * Scaled and real time advance together but at different rates, and timers follow scaled time
 * unless told otherwise.
 */
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/Subject.h"
#include "tests/platform/rx/Recorder.h"
#include "tests/platform/rx/VirtualClock.h"
#include "tests/support/LogCapture.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace rr::platform::rx {
namespace {

using test::Recorder;
using TimeOperators = test::VirtualClockTest;

constexpr double kFrame = 0.01;

TEST_F(TimeOperators, ThrottleFirstPassesOneOfTenExecutionsWithinTheWindow) {
    ReactiveCommand<int> command;
    auto recorder = Recorder<int>::Make();
    command.ThrottleFirst(0.1).Subscribe(recorder);
    // Executions happen at 0.00 to 0.09 s, all inside the window opened by the first. The last
    // Step brings the clock to 0.1 s.
    for (int i = 0; i < 10; ++i) {
        command.Execute(i);
        Step(kFrame);
    }
    EXPECT_EQ(recorder->values, std::vector<int>{0});
    // 0.1 s after the first, the window is open again.
    command.Execute(10);
    EXPECT_EQ(recorder->values, (std::vector<int>{0, 10}));
}

TEST_F(TimeOperators, ThrottleFiresOnceWithTheLastValueAfterTheQuietWindow) {
    Subject<int> subject;
    auto recorder = Recorder<int>::Make();
    subject.Throttle(0.1).Subscribe(recorder);
    for (int i = 0; i < 10; ++i) {
        subject.OnNext(i);
        Step(kFrame);
    }
    // The loop stepped once more after publishing 9, so that value is one frame old.
    const double last = Time::time() - kFrame;
    double firedAt = -1.0;
    // The limit of 20 frames makes a throttle that never fires fail the test instead of hanging
    // it.
    for (int i = 0; i < 20 && recorder->values.empty(); ++i) {
        Step(kFrame);
        if (!recorder->values.empty()) firedAt = Time::time();
    }
    EXPECT_EQ(recorder->values, std::vector<int>{9});
    // The tolerance is far below one frame, so firing a frame early or late fails.
    EXPECT_NEAR(firedAt - last, 0.1, 1e-9);
    StepFrames(30, kFrame);
    EXPECT_EQ(recorder->values.size(), 1u);
}

TEST_F(TimeOperators, ThrottleFlushesThePendingValueOnCompletion) {
    Subject<int> subject;
    auto recorder = Recorder<int>::Make();
    subject.Throttle(1.0).Subscribe(recorder);
    subject.OnNext(1);
    // No step runs in this test, so only the completion can have released the value.
    subject.OnCompleted();
    EXPECT_EQ(recorder->values, std::vector<int>{1});
    EXPECT_EQ(recorder->completions, 1);
}

TEST_F(TimeOperators, TimerStandsStillOnTheScaledClockButNotOnRealTime) {
    // Three real seconds then move the scaled clock by just 0.00003 s, far short of the 2 s due
    // time.
    Time::SetTimeScale(0.00001f);
    auto scaled = Recorder<std::int64_t>::Make();
    auto real = Recorder<std::int64_t>::Make();
    Observable::Timer(2.0).Subscribe(scaled);
    Observable::Timer(2.0, TimeBase::Real).Subscribe(real);
    StepFrames(300, kFrame); // three seconds of real time
    EXPECT_TRUE(scaled->values.empty());
    EXPECT_EQ(real->values, std::vector<std::int64_t>{0});
    EXPECT_EQ(real->completions, 1);

    Time::SetTimeScale(1.0f);
    // Two seconds at normal speed finish the wait, so the slowed timer was held back, not lost.
    StepFrames(200, kFrame);
    EXPECT_EQ(scaled->values, std::vector<std::int64_t>{0});
}

TEST_F(TimeOperators, ThrottleOnRealTimeIgnoresTheTimeScale) {
    Time::SetTimeScale(0.0f);
    Subject<int> subject;
    auto recorder = Recorder<int>::Make();
    subject.Throttle(0.1, TimeBase::Real).Subscribe(recorder);
    subject.OnNext(1);
    // Eleven frames make 0.11 s, one frame past the window, while scaled time does not move at
    // all.
    StepFrames(11, kFrame);
    EXPECT_EQ(recorder->values, std::vector<int>{1});
}

TEST_F(TimeOperators, IntervalKeepsItsPhaseAndFiresAtMostOncePerUpdate) {
    auto recorder = Recorder<std::int64_t>::Make();
    auto handle = Observable::Interval(0.25).Subscribe(recorder);
    StepFrames(100, kFrame);
    // One second holds four periods of 0.25 s, and ticks are numbered from 0.
    EXPECT_EQ(recorder->values, (std::vector<std::int64_t>{0, 1, 2, 3}));
    // A long frame covering three periods catches up over the next updates.
    Step(0.75);
    // At 1.75 s the ticks for 1.25, 1.5 and 1.75 s are all due, but one update delivers only the
    // first. The two short steps below bring the others.
    EXPECT_EQ(recorder->values.size(), 5u);
    Step(kFrame);
    Step(kFrame);
    EXPECT_EQ(recorder->values.size(), 7u);
    handle->Dispose();
    StepFrames(100, kFrame);
    EXPECT_EQ(recorder->values.size(), 7u);
}

TEST_F(TimeOperators, ThrowingTimerSubscriberIsLoggedAndTheIntervalGoesOn) {
    rr::test::LogCapture log;
    int ticks = 0;
    auto handle = Observable::Interval(0.1).Subscribe([&](std::int64_t) {
        ++ticks;
        throw std::runtime_error("tick failed");
    });
    StepFrames(30, kFrame);
    // Ticks at 0.1, 0.2 and 0.3 s: the exception neither ends the subscription nor stops the
    // interval.
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "tick failed"));
}

TEST_F(TimeOperators, DelayShiftsEachValueAndThenTheEnd) {
    Subject<int> subject;
    auto recorder = Recorder<int>::Make();
    subject.Delay(0.05).Subscribe(recorder);
    subject.OnNext(1);
    Step(kFrame * 2);
    // Published at 0.02 s, so this value and the completion are due at 0.07 s, while 1 is due at
    // 0.05 s.
    subject.OnNext(2);
    subject.OnCompleted();
    Step(kFrame * 3);
    EXPECT_EQ(recorder->values, std::vector<int>{1});
    // The end is delayed like a value; passed on at once, it would overtake the 2.
    EXPECT_EQ(recorder->completions, 0);
    Step(kFrame * 2);
    EXPECT_EQ(recorder->values, (std::vector<int>{1, 2}));
    EXPECT_EQ(recorder->completions, 1);
}

TEST_F(TimeOperators, DisposingATimedPipelineCancelsItsTimer) {
    Subject<int> subject;
    auto recorder = Recorder<int>::Make();
    auto throttled = subject.Throttle(0.1).Subscribe(recorder);
    auto timer = Observable::Timer(0.1).Subscribe([&](std::int64_t) { recorder->values.push_back(-1); });
    // Starts the throttle window, so that Dispose has a pending value to cancel.
    subject.OnNext(1);
    throttled->Dispose();
    timer->Dispose();
    StepFrames(20, kFrame);
    EXPECT_TRUE(recorder->values.empty());
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(TimeOperators, TimersScheduledByATimerRunFromTheNextUpdate) {
    std::vector<double> firedAt;
    DisposablePtr inner;
    auto outer = Observable::Timer(0.0).Subscribe([&](std::int64_t) {
        firedAt.push_back(Time::time());
        // A zero delay is due immediately, yet it must wait for the next update. Otherwise a timer
        // that keeps rescheduling itself with no delay would never let the update finish.
        inner = Observable::Timer(0.0).Subscribe([&](std::int64_t) { firedAt.push_back(Time::time()); });
    });
    Step(kFrame);
    Step(kFrame);
    ASSERT_EQ(firedAt.size(), 2u);
    EXPECT_LT(firedAt[0], firedAt[1]);
}

TEST_F(TimeOperators, BadDurationsFireOnTheNextUpdateAndKeepOthersInOrder) {
    std::vector<int> order;
    auto later = Observable::Timer(0.03).Subscribe([&] { order.push_back(3); });
    // NaN compares false with every number, so used as it is it would break any ordering by due
    // time.
    auto nan = Observable::Timer(std::nan("")).Subscribe([&] { order.push_back(1); });
    auto negative = Observable::Timer(-5.0).Subscribe([&] { order.push_back(2); });
    auto sooner = Observable::Timer(0.015).Subscribe([&] { order.push_back(4); });
    Step(kFrame);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    StepFrames(3, kFrame);
    // The 0.015 s timer fires on the 0.02 s frame and the 0.03 s timer later, although it was
    // subscribed first.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 3}));
}

TEST_F(TimeOperators, ResetDropsTimers) {
    auto recorder = Recorder<std::int64_t>::Make();
    Observable::Timer(0.1).Subscribe(recorder);
    Scheduler::Reset();
    StepFrames(20, kFrame);
    EXPECT_TRUE(recorder->values.empty());
}

TEST_F(TimeOperators, FrameStreamsRunFromTheirOwnTicks) {
    std::vector<std::int64_t> updates;
    int fixed = 0;
    int late = 0;
    auto u = Observable::EveryUpdate().Subscribe([&](std::int64_t frame) { updates.push_back(frame); });
    auto f = Observable::EveryFixedUpdate().Subscribe([&] { ++fixed; });
    auto l = Observable::EveryLateUpdate().Subscribe([&] { ++late; });
    StepFrames(3, kFrame);
    // Step runs only the update tick, so the fixed and late counts come from these direct calls
    // alone.
    Scheduler::TickFixedUpdate();
    Scheduler::TickLateUpdate();
    Scheduler::TickLateUpdate();
    EXPECT_EQ(updates, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(fixed, 1);
    EXPECT_EQ(late, 2);
    u->Dispose();
    Step(kFrame);
    EXPECT_EQ(updates.size(), 3u);
}

} // namespace
} // namespace rr::platform::rx
