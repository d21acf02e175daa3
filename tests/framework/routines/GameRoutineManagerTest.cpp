/*
 * Runs routines through the whole engine frame rather than on a phase stepped by hand. The fixture
 * supplies the engine, the frame delta and StepFrames; routines go in through
 * GameRoutineExtension, and what they log, count or destroy shows when they were stepped. The
 * tests cover the order of phases within a frame, scaled against real time, stopping through
 * handles and lifetimes, and an engine reset. Time scale and frame delta are shared state, so a
 * test sets those it depends on before it starts its routines.
 */
#include "framework/routines/GameRoutineManager.h"

#include "framework/lifetime/LifeTimeDefinition.h"
#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/routines/GameRoutineExtension.h"
#include "framework/routines/RoutineExtension.h"
#include "platform/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::framework {
namespace {

using platform::Time;

class GameRoutineManagerTest : public test::EngineFixture {
public:
    // Logs `tag` on every pass, forever.
    Routine Ticks(std::string tag) {
        while (true) {
            log_.push_back(tag);
            co_yield nullptr;
        }
    }

    // Clears the log before the frame, so the answer holds just what ran in that one frame and
    // drops whatever a start call logged earlier.
    std::string Frame() {
        log_.clear();
        StepFrames(1);
        std::string text;
        for (const auto& entry : log_)
            text += entry;
        return text;
    }

    std::vector<std::string> log_;
};

TEST_F(GameRoutineManagerTest, EachPhasePassesAtItsPointOfTheFrame) {
    SetFrameDelta(0.04); // two fixed steps of 0.02 a frame
    // Started in the reverse of the expected order, so "FFULE" can only come from the frame's own
    // sequence and not from the order of the starts.
    GameRoutineExtension::Execute(Ticks("E"), RoutineType::EndOfFrame);
    GameRoutineExtension::Execute(Ticks("L"), RoutineType::LateUpdate);
    GameRoutineExtension::Execute(Ticks("U"), RoutineType::Update);
    GameRoutineExtension::Execute(Ticks("F"), RoutineType::FixedUpdate);
    EXPECT_EQ(Frame(), "FFULE");
    EXPECT_EQ(Frame(), "FFULE");

    // Fixed steps follow scaled time: none while it stands still; the other phases go on.
    Time::SetTimeScale(0.0f);
    EXPECT_EQ(Frame(), "ULE");
}

TEST_F(GameRoutineManagerTest, WaitForSecondsRunsOnScaledTime) {
    SetFrameDelta(0.25);
    struct Case {
        float timeScale;
        int framesToEnd; // 0: still waiting after ten frames
    };
    // The first step only starts the timer. At scale 1 frames 2 and 3 add 0.25 each and reach 0.5,
    // so the wait ends at frame 3; at 0.5 four later frames add 0.125 each, giving frame 5.
    const Case cases[] = {{1.0f, 3}, {0.5f, 5}, {0.0f, 0}};
    for (const auto& c : cases) {
        Time::SetTimeScale(c.timeScale);
        auto handle = GameRoutineExtension::ExecuteRoutine(RoutineExtension::WaitForSeconds(this, 0.5f),
                                                           RoutineType::Update, false);
        int ended = 0;
        for (int frame = 1; frame <= 10 && ended == 0; ++frame) {
            StepFrames(1);
            if (GameRoutineManager::GetRoutine(RoutineType::Update).ActiveCount() == 0) ended = frame;
        }
        EXPECT_EQ(ended, c.framesToEnd) << "time scale " << c.timeScale;
        // At scale 0 the routine is still waiting here; left running, it would hold the active
        // count above zero.
        handle->Dispose();
    }
}

TEST_F(GameRoutineManagerTest, OnUpdateSeesRealSecondsWhileTimeStandsStill) {
    SetFrameDelta(0.25);
    Time::SetTimeScale(0.0f);
    std::vector<float> deltas;
    GameRoutineExtension::Execute(RoutineExtension::OnUpdate(this,
                                                             [&](float dt) {
                                                                 deltas.push_back(dt);
                                                                 return deltas.size() < 3;
                                                             }),
                                  RoutineType::Update, true);
    StepFrames(4);
    // The 0 comes from the first step inside the start call, the next two values from frames 1 and
    // 2. The third call answers false, so the last frames add nothing.
    EXPECT_EQ(deltas, (std::vector<float>{0.0f, 0.25f, 0.25f}));
}

TEST_F(GameRoutineManagerTest, TheStopHandleEndsTheRoutineOnce) {
    LifeTimeDefinition owner;
    auto handle = RxLifetimeExtension::AddTo(
        GameRoutineExtension::ExecuteRoutine(Ticks("a"), RoutineType::Update, true), owner.LifeTime());
    EXPECT_EQ(log_, (std::vector<std::string>{"a"})); // first step inside the call
    EXPECT_EQ(Frame(), "a");
    owner.Terminate();
    EXPECT_TRUE(handle->IsDisposed());
    EXPECT_EQ(Frame(), "");

    // The routine that now holds the same pooled task and id-less stale handles are left alone.
    auto other = GameRoutineExtension::RunWithSubRoutines(Ticks("b"), RoutineType::Update);
    // A second dispose of the same handle, made while "b" runs in the same phase, must not stop
    // "b".
    handle->Dispose();
    EXPECT_EQ(Frame(), "b");
    other->Dispose();
    EXPECT_EQ(Frame(), "");

    // An empty routine starts nothing and its handle does nothing.
    EXPECT_EQ(GameRoutineExtension::Execute(Routine(), RoutineType::LateUpdate, false).Id, 0);
}

TEST_F(GameRoutineManagerTest, EngineResetEndsEveryRoutine) {
    bool destroyed = false;
    // The flag is passed as a parameter, which the coroutine frame keeps, and the guard sets it
    // when that frame is destroyed. The loop has no end, so the flag shows that the reset
    // destroyed the frame.
    auto guarded = [](bool& flag) -> Routine {
        struct Guard {
            bool& flag;
            ~Guard() { flag = true; }
        } guard{flag};
        while (true)
            co_yield nullptr;
    };
    const auto before = GameRoutineExtension::Execute(guarded(destroyed), RoutineType::FixedUpdate, false);
    StepFrames(2);
    platform::Engine::Reset();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(GameRoutineManager::GetRoutine(RoutineType::FixedUpdate).ActiveCount(), 0u);
    // Ids go on counting, so a handle kept from before the reset reaches nothing new.
    const auto after = GameRoutineExtension::Execute(Ticks("x"), RoutineType::FixedUpdate, false);
    EXPECT_GT(after.Id, before.Id);
    EXPECT_FALSE(GameRoutineManager::TryToStopRoutine(before));
}

} // namespace
} // namespace rr::framework
