/*
 * Checks that timers, frame streams, the message bus and the posting queue advance when the engine
 * steps its frames, without a test ticking the scheduler by hand. Each test subscribes or posts
 * first, then steps frames or seconds, and reads counters that the callbacks changed on the way.
 * The frame delta set at the top of a test decides on which frame a time limit is reached.
 */
#include "platform/core/Time.h"
#include "platform/rx/MainThreadDispatcher.h"
#include "platform/rx/MessageBroker.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/Scheduler.h"
#include "tests/support/EngineFixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace rr::platform::rx {
namespace {

// The library driven by real engine frames through its hooks.
class EngineDrivenRx : public rr::test::EngineFixture {};

TEST_F(EngineDrivenRx, TimersAndThrottlesRunFromTheFrame) {
    SetFrameDelta(0.01);
    ReactiveCommand<int> upgrade;
    std::vector<int> first;
    std::vector<int> trailing;
    auto a = upgrade.ThrottleFirst(0.1).Subscribe([&](int v) { first.push_back(v); });
    auto b = upgrade.Throttle(0.1).Subscribe([&](int v) { trailing.push_back(v); });
    // Executions fall at 0.00, 0.01 and so on up to 0.09 s. ThrottleFirst passes the 0 and ignores
    // the rest of its 0.1 s window, while Throttle starts its wait again with each execution and
    // so stays silent.
    for (int i = 0; i < 10; ++i) {
        upgrade.Execute(i);
        StepFrames(1);
    }
    EXPECT_EQ(first, std::vector<int>{0});
    EXPECT_TRUE(trailing.empty());
    // The last execution came at 0.09 s; the clock now reads 0.10 s.
    StepFrames(8);
    EXPECT_TRUE(trailing.empty());
    StepFrames(1); // 0.19 s: 100 ms after the last execution
    EXPECT_EQ(trailing, std::vector<int>{9});
}

TEST_F(EngineDrivenRx, ScaledTimerWaitsWhileTheTimeScaleIsNearZero) {
    SetFrameDelta(0.02);
    Time::SetTimeScale(0.00001f);
    int scaled = 0;
    int real = 0;
    auto a = Observable::Timer(1.0).Subscribe([&] { ++scaled; });
    auto b = Observable::Timer(1.0, TimeBase::Real).Subscribe([&] { ++real; });
    // Two real seconds at this scale add only 0.00002 s of scaled time, so just the real-time
    // timer comes due.
    StepSeconds(2.0);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1.0f);
    // At normal scale one more second completes the scaled timer, which was held back and not
    // lost.
    StepSeconds(1.0);
    EXPECT_EQ(scaled, 1);
}

TEST_F(EngineDrivenRx, FrameStreamsFollowThePhases) {
    SetFrameDelta(0.05); // two or three fixed steps of 0.02 s per frame
    std::vector<std::int64_t> updates;
    int fixedSteps = 0;
    int lateUpdates = 0;
    auto u = Observable::EveryUpdate().Subscribe([&](std::int64_t frame) { updates.push_back(frame); });
    auto f = Observable::EveryFixedUpdate().Subscribe([&] {
        EXPECT_TRUE(Time::inFixedTimeStep());
        ++fixedSteps;
    });
    auto l = Observable::EveryLateUpdate().Subscribe([&] { ++lateUpdates; });
    StepFrames(4);
    EXPECT_EQ(updates, (std::vector<std::int64_t>{1, 2, 3, 4}));
    // Four frames of 0.05 s make 0.2 s, which holds ten fixed steps of 0.02 s.
    EXPECT_EQ(fixedSteps, 10);
    EXPECT_EQ(lateUpdates, 4);
}

TEST_F(EngineDrivenRx, WorkerPostRunsInTheNextFrameOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    // This test subscribes to no timer or frame stream, so it asks for the hooks itself, on the
    // main thread, before the worker posts.
    Scheduler::EnsureEngineHooks();
    std::thread::id ranOn;
    std::thread worker([&] { MainThreadDispatcher::Post([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    // A default id names no thread: the worker has finished, yet the action has only been queued.
    EXPECT_EQ(ranOn, std::thread::id{});
    StepFrames(1);
    EXPECT_EQ(ranOn, mainThread);
}

struct LevelComplete {
    int level = 0;
};

TEST_F(EngineDrivenRx, EngineResetClearsTheBusTimersAndQueue) {
    int messages = 0;
    int timers = 0;
    int posts = 0;
    auto bus = MessageBroker::Default().Receive<LevelComplete>().Subscribe([&] { ++messages; });
    auto timer = Observable::Timer(0.1).Subscribe([&] { ++timers; });
    MainThreadDispatcher::Post([&] { ++posts; });
    Engine::Reset();
    // The reset dropped the subscriber, so this message reaches nobody. The half second that
    // follows would be enough for the 0.1 s timer and the post to run, had they survived.
    MessageBroker::Default().Publish(LevelComplete{1});
    StepSeconds(0.5);
    EXPECT_EQ(messages, 0);
    EXPECT_EQ(timers, 0);
    EXPECT_EQ(posts, 0);
    // Hooks stay armed after the reset.
    auto again = Observable::Timer(0.1).Subscribe([&] { ++timers; });
    StepSeconds(0.2);
    EXPECT_EQ(timers, 1);
}

TEST_F(EngineDrivenRx, ThrowingTimerSubscriberIsLoggedAndTheFrameGoesOn) {
    int after = 0;
    // Subscribed ahead of the good timer, so an exception that escaped could keep the other
    // callback from running.
    auto bad = Observable::Timer(0.0).Subscribe([] { throw std::runtime_error("timer callback failed"); });
    auto good = Observable::Timer(0.0).Subscribe([&] { ++after; });
    StepFrames(2);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "timer callback failed"));
}

} // namespace
} // namespace rr::platform::rx
