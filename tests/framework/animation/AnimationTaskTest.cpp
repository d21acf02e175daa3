/*
 * Checks timed tasks that advance once per frame and announce play, pause, update and finish to
 * subscribers, and containers that run several tasks as one. Each test plays a task, steps frames
 * of a quarter second and compares elapsed seconds, progress and event counts. Stopping ends a run
 * along with its subscriptions, while pausing keeps the elapsed time. A container takes its length
 * and progress from its longest task, so it follows that task one frame late.
 */
#include "framework/animation/AnimationTask.h"

#include "framework/animation/AnimationTasksContainer.h"
#include "platform/core/Time.h"
#include "platform/rx/IDisposable.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace rr::framework {
namespace {

using platform::Time;

// Counts what one task sends during its current run.
struct Counts {
    int plays = 0, pauses = 0, updates = 0, finishes = 0;
    // The callbacks below capture this object, so it must stay at the same address for as long as
    // the task can still send.
    std::vector<platform::rx::DisposablePtr> subscriptions;

    void Watch(IAnimationTask& task) {
        subscriptions.push_back(task.onPlay()->Subscribe([this] { ++plays; }));
        subscriptions.push_back(task.onPause()->Subscribe([this] { ++pauses; }));
        subscriptions.push_back(task.onUpdate()->Subscribe([this] { ++updates; }));
        subscriptions.push_back(task.onFinish()->Subscribe([this] { ++finishes; }));
    }
};

class AnimationTaskTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Four frames make a second, and a quarter is exact in binary, so the sums reach the task
        // lengths without rounding error.
        SetFrameDelta(0.25);
    }
};

TEST_F(AnimationTaskTest, ProgressesOverItsLengthAndFinishesOnce) {
    for (const bool twice : {true, false}) {
        SCOPED_TRACE(twice ? "update sent again on finish" : "update sent once on finish");
        AnimationTask task(2.0f);
        task.SetExecuteOnUpdateOnFinish(twice);
        Counts counts;
        counts.Watch(task);
        task.Play();
        EXPECT_EQ(counts.plays, 1);

        StepFrames(4);
        EXPECT_FLOAT_EQ(task.progressInSeconds(), 1.0f);
        EXPECT_FLOAT_EQ(task.progress(), 0.5f);
        EXPECT_EQ(counts.updates, 4);

        StepFrames(3);
        EXPECT_EQ(counts.finishes, 0);
        StepFrames(1); // the seconds reach 2 here
        // Seven frames reach 1.75 s with one update each. The eighth reaches 2 s and adds one
        // more, or two when the update is repeated on finish: 8 or 9 in all.
        EXPECT_EQ(counts.updates, 7 + (twice ? 2 : 1));
        EXPECT_EQ(counts.finishes, 1);
        EXPECT_FLOAT_EQ(task.progress(), 1.0f);
        // Finishing resets the seconds but leaves progress at 1, so a finished task can be told
        // from one that has not run.
        EXPECT_FLOAT_EQ(task.progressInSeconds(), 0.0f);

        StepFrames(4); // stopped: nothing more
        EXPECT_EQ(counts.updates, 7 + (twice ? 2 : 1));
        EXPECT_EQ(counts.finishes, 1);
    }
}

TEST_F(AnimationTaskTest, StandsStillWhileTimeStandsStill) {
    AnimationTask task(1.0f);
    task.Play();
    // Frames still pass at scale zero but add no time, so the task must advance by scaled time and
    // not by counting frames.
    Time::SetTimeScale(0.0f);
    StepFrames(10);
    EXPECT_FLOAT_EQ(task.progress(), 0.0f);
    Time::SetTimeScale(1.0f);
    StepFrames(2);
    EXPECT_FLOAT_EQ(task.progress(), 0.5f);
}

TEST_F(AnimationTaskTest, PauseKeepsTheSecondsAndStopStartsOver) {
    AnimationTask task(2.0f);
    Counts counts;
    counts.Watch(task);
    task.Play();
    StepFrames(2);
    task.Pause();
    EXPECT_EQ(counts.pauses, 1);
    StepFrames(3);
    EXPECT_FLOAT_EQ(task.progressInSeconds(), 0.5f);
    task.Play();
    StepFrames(1);
    EXPECT_FLOAT_EQ(task.progressInSeconds(), 0.75f);

    // Stop clears the 0.75 s and drops the subscribers without sending a finish.
    task.Stop();
    EXPECT_FLOAT_EQ(task.progressInSeconds(), 0.0f);
    EXPECT_EQ(counts.finishes, 0);
    // The stopped run's subscribers are gone; a new run has its own.
    Counts second;
    second.Watch(task);
    task.Play();
    // Eight frames are the full 2 s, which shows that the new run began at zero and not where the
    // stopped one ended.
    StepFrames(8);
    EXPECT_EQ(counts.finishes, 0);
    EXPECT_EQ(second.finishes, 1);
}

TEST_F(AnimationTaskTest, PlayingAFinishedTaskStartsOver) {
    AnimationTask task(0.5f);
    task.Play();
    StepFrames(2);
    ASSERT_FLOAT_EQ(task.progress(), 1.0f);
    // Progress falls back to 0 at once, before any frame has passed.
    task.Play();
    EXPECT_FLOAT_EQ(task.progress(), 0.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(task.progress(), 0.5f);
}

TEST_F(AnimationTaskTest, PlayingAPlayingTaskKeepsOneStepPerFrame) {
    AnimationTask task(4.0f);
    task.Play();
    task.Play();
    StepFrames(1);
    // Two running steps would have reached 0.5 s after this one frame.
    EXPECT_FLOAT_EQ(task.progressInSeconds(), 0.25f);
    task.Pause();
    StepFrames(2);
    EXPECT_FLOAT_EQ(task.progressInSeconds(), 0.25f) << "a second per-frame step was left running";
}

TEST_F(AnimationTaskTest, LengthOfZeroFinishesAtTheFirstStep) {
    AnimationTask task(0.0f);
    Counts counts;
    counts.Watch(task);
    task.Play();
    // Progress has to be set to 1 outright here, since dividing elapsed time by length would be 0
    // / 0.
    StepFrames(1);
    EXPECT_EQ(counts.finishes, 1);
    EXPECT_FLOAT_EQ(task.progress(), 1.0f);
}

TEST_F(AnimationTaskTest, TaskDroppedByItsOwnSubscriberEndsSafely) {
    auto task = std::make_unique<AnimationTask>(0.25f);
    // The callback deletes the task while that task is still sending its finish, so the sender
    // must not touch its own members afterwards. The second frame checks that no step of the
    // deleted task is left.
    auto subscription = task->onFinish()->Subscribe([&] { task.reset(); });
    task->Play();
    StepFrames(2);
    EXPECT_EQ(task, nullptr);
}

TEST_F(AnimationTaskTest, ContainerFollowsItsFirstLongestTask) {
    auto shortTask = std::make_shared<AnimationTask>(1.0f);
    auto longA = std::make_shared<AnimationTask>(3.0f);
    auto longB = std::make_shared<AnimationTask>(3.0f);
    // Both long tasks last 3 s, and on a tie the earlier one in the list is followed.
    AnimationTasksContainer container({shortTask, longA, longB});
    EXPECT_FLOAT_EQ(container.length(), 3.0f);
    Counts shortCounts, containerCounts;
    shortCounts.Watch(*shortTask);
    containerCounts.Watch(container);
    container.Play();

    StepFrames(4);
    EXPECT_EQ(shortCounts.finishes, 1);
    // From here on the second long task lags; the container still follows the first.
    longB->Pause();
    StepFrames(2);
    // The container reads the longest task's state of the frame before.
    EXPECT_FLOAT_EQ(container.progressInSeconds(), 1.25f);
    EXPECT_FLOAT_EQ(container.progress(), 1.25f / 3.0f);

    // These make twelve frames, or 3 s; the container learns of the finish in the thirteenth.
    StepFrames(6); // longA finishes at 3 s
    EXPECT_EQ(containerCounts.finishes, 0);
    StepFrames(1);
    EXPECT_EQ(containerCounts.finishes, 1);
    // Its stop stopped the whole group, the paused task included.
    EXPECT_FLOAT_EQ(longB->progressInSeconds(), 0.0f);
    StepFrames(2);
    EXPECT_EQ(containerCounts.finishes, 1);
}

TEST_F(AnimationTaskTest, StoppingAContainerStopsEveryTask) {
    auto a = std::make_shared<AnimationTask>(1.0f);
    auto b = std::make_shared<AnimationTask>(2.0f);
    AnimationTasksContainer container({a, b});
    container.Play();
    StepFrames(2);
    container.Stop();
    // Extra frames after the stop would show up as elapsed time if any member were still stepping.
    StepFrames(2);
    EXPECT_FLOAT_EQ(a->progressInSeconds(), 0.0f);
    EXPECT_FLOAT_EQ(b->progressInSeconds(), 0.0f);
    EXPECT_FLOAT_EQ(container.progressInSeconds(), 0.0f);
}

TEST_F(AnimationTaskTest, EmptyContainerDoesNothing) {
    AnimationTasksContainer container;
    Counts counts;
    counts.Watch(container);
    container.Play();
    StepFrames(3);
    // With no tasks, even Play sends nothing.
    EXPECT_EQ(counts.plays + counts.updates + counts.finishes, 0);

    // Null entries are dropped, so a list holding just one null counts as empty and is logged as
    // such.
    container.Initialize({nullptr});
    EXPECT_TRUE(container.Tasks().empty());
    EXPECT_TRUE(log.Contains("empty tasks"));
    container.Play();
    StepFrames(1);
    EXPECT_EQ(counts.updates, 0);
}

} // namespace
} // namespace rr::framework
