/*
 * Steps whole engine frames with a set delta and checks phase order, time arithmetic, and what
 * happens when a hook, routine or component throws, stops or is removed mid-frame. Small
 * behaviours append to a shared trace or count their calls, and the tests compare the result after
 * stepping. The trace is a process-wide static, so the fixture empties it before a test. Frame
 * hooks outlive an engine reset, so the fixture keeps their ids and removes them afterwards.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::platform {
namespace {

std::vector<std::string>& Trace() {
    static std::vector<std::string> t;
    return t;
}

class Stepper : public Behaviour {
    RR_COMPONENT(Stepper)

public:
    int fixedSteps = 0;
    std::vector<float> fixedDeltas;

protected:
    void Start() override { Trace().push_back("Start"); }
    void FixedUpdate() override {
        ++fixedSteps;
        // Read inside the step because deltaTime differs there: 0.02 in a step against 0.05 for
        // the frame in the accumulator test.
        fixedDeltas.push_back(Time::deltaTime());
        Trace().push_back("FixedUpdate");
    }
    void Update() override { Trace().push_back("Update"); }
    void LateUpdate() override { Trace().push_back("LateUpdate"); }
};

class Thrower : public Behaviour {
    RR_COMPONENT(Thrower)
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

class Counter : public Behaviour {
    RR_COMPONENT(Counter)
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// In its Update, kills (DestroyImmediate), disables or deactivates its victim.
class Killer : public Behaviour {
    RR_COMPONENT(Killer)
public:
    enum class Way { DestroyImmediate, Disable, Deactivate } way = Way::DestroyImmediate;
    Ref<Counter> victim;

protected:
    void Update() override {
        if (!victim) return;
        switch (way) {
        case Way::DestroyImmediate:
            // Way is a scoped enum, so its DestroyImmediate does not hide the function called
            // here. The Ref<Component> names the component, not its object.
            DestroyImmediate(Ref<Component>(victim));
            break;
        case Way::Disable:
            victim->SetEnabled(false);
            break;
        case Way::Deactivate:
            victim->gameObject().SetActive(false);
            break;
        }
    }
};

class FrameTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Trace().clear();
    }
    void TearDown() override {
        // A hook left registered would go on running in later tests, since Engine::Reset keeps
        // frame hooks.
        for (HookId id : hooks)
            Engine::RemoveFrameHook(id);
        EngineFixture::TearDown();
    }
    void Hook(FramePhase phase, int order, std::string text) {
        // The text is captured by value because the hook runs after this call has returned and its
        // parameter is gone.
        hooks.push_back(Engine::AddFrameHook(phase, order, [text] { Trace().push_back(text); }));
    }
    std::vector<HookId> hooks;
};

// A frame adds 0.05 s and takes out as many 0.02 s steps as fit: the first takes 2 and leaves
// 0.01, the next has 0.06 and takes 3, and the pattern repeats.
TEST_F(FrameTest, FixedStepsFollowTheAccumulatorAndSeeTheFixedDelta) {
    SetFrameDelta(0.05);
    Time::SetFixedDeltaTime(0.02f);
    auto go = GameObject::Create("S");
    auto s = go->AddComponent<Stepper>();
    std::vector<int> perFrame;
    for (int i = 0; i < 6; ++i) {
        const int before = s->fixedSteps;
        StepFrames(1);
        perFrame.push_back(s->fixedSteps - before);
    }
    EXPECT_EQ(perFrame, (std::vector<int>{2, 3, 2, 3, 2, 3}));
    for (float d : s->fixedDeltas)
        EXPECT_FLOAT_EQ(d, 0.02f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f) << "outside a fixed step deltaTime is the frame's";
    EXPECT_NEAR(Time::time(), 0.3, 1e-6);
}

// 100 frames of 0.05 s make 5 s unscaled but only 0.00005 s scaled, too little for one fixed step,
// while frameCount still advances.
TEST_F(FrameTest, TinyTimeScaleNearlyStopsScaledTimeOnly) {
    SetFrameDelta(0.05);
    Time::SetTimeScale(0.00001f);
    auto s = GameObject::Create("S")->AddComponent<Stepper>();
    StepFrames(100);
    EXPECT_NEAR(Time::unscaledTime(), 5.0, 1e-6);
    EXPECT_LT(Time::time(), 0.001);
    EXPECT_EQ(s->fixedSteps, 0) << "fixed steps follow scaled time";
    EXPECT_EQ(Time::frameCount(), 100);
}

TEST_F(FrameTest, MaximumDeltaTimeCapsALongFrame) {
    Time::SetMaximumDeltaTime(0.1f);
    Engine::Frame(2.0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
}

TEST_F(FrameTest, PhasesRunInFrameOrder) {
    SetFrameDelta(0.02);
    // The hooks are registered out of phase order, so the trace shows the engine's ordering and
    // not that of registration. Within Update, -5 comes before 5.
    Hook(FramePhase::EndOfFrame, 0, "EndOfFrame hook");
    Hook(FramePhase::LateUpdate, 0, "LateUpdate hook");
    Hook(FramePhase::Update, 5, "Update hook 5");
    Hook(FramePhase::Update, -5, "Update hook -5");
    Hook(FramePhase::Input, 0, "Input hook");
    Hook(FramePhase::Physics, 0, "Physics hook");
    Hook(FramePhase::FixedUpdate, 0, "FixedUpdate hook");
    auto go = GameObject::Create("S");
    auto s = go->AddComponent<Stepper>();
    s->StartRoutine([] {
        Trace().push_back("routine first step");
        return RoutineYield::NextFrame();
    });
    s->StartRoutine([n = 0]() mutable {
        Trace().push_back("end-of-frame routine");
        return ++n < 2 ? RoutineYield::EndOfFrame() : RoutineYield::Done();
    });
    s->StartRoutine([n = 0]() mutable {
        if (n++ > 0) Trace().push_back("fixed routine");
        return n < 3 ? RoutineYield::FixedUpdate() : RoutineYield::Done();
    });
    // StartRoutine has already run the first step of the three routines, and clearing drops those
    // entries, so what the frame records comes from their second calls. The fixed routine writes
    // its one entry after the frame's single fixed step, then waits again.
    Trace().clear();
    StepFrames(1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{
                           "Start", "FixedUpdate", "fixed routine", "FixedUpdate hook", "Physics hook",
                           "Input hook", "Update", "routine first step", "Update hook -5", "Update hook 5",
                           "LateUpdate", "LateUpdate hook", "end-of-frame routine", "EndOfFrame hook"}));
}

TEST_F(FrameTest, RoutinesStopWithTheirObjectAndCountScaledSeconds) {
    SetFrameDelta(0.1);
    auto go = GameObject::Create("R");
    auto s = go->AddComponent<Stepper>();
    int ticks = 0;
    s->StartRoutine([&ticks] {
        ++ticks;
        return RoutineYield::NextFrame();
    });
    int waited = 0;
    s->StartRoutine([&waited, n = 0]() mutable {
        if (n++ == 0) return RoutineYield::Seconds(0.35f);
        ++waited;
        return RoutineYield::Done();
    });
    // The first routine ticks once inside StartRoutine and once in each of 3 frames, hence 4. The
    // waiting one has had 0.3 s of its 0.35 s; the fourth frame brings 0.4 s and wakes it.
    StepFrames(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(waited, 0);
    StepFrames(1);
    EXPECT_EQ(waited, 1);
    go->SetActive(false);
    StepFrames(2);
    go->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(ticks, 5) << "deactivation stops the object's routines";
    go->SetActive(false);
    EXPECT_FALSE(s->StartRoutine([] { return RoutineYield::Done(); }));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not active"));
}

TEST_F(FrameTest, AThrowingHookIsLoggedWithTheComponentAndTheFrameGoesOn) {
    auto go = GameObject::Create("Bad");
    // Added first, so it throws before the Counter is updated; 3 updates in 3 frames show that the
    // exception does not cut the pass short.
    go->AddComponent<Thrower>();
    auto c = go->AddComponent<Counter>();
    auto s = go->AddComponent<Stepper>();
    int routineRuns = 0;
    s->StartRoutine([&routineRuns]() -> RoutineYield {
        // Run 1 happens inside StartRoutine and run 2 in the first frame, so the two frames left
        // would raise the count if the routine had been kept.
        if (++routineRuns == 2) throw std::runtime_error("routine failed");
        return RoutineYield::NextFrame();
    });
    hooks.push_back(
        Engine::AddFrameHook(FramePhase::Update, 0, [] { throw std::logic_error("hook failed"); }));
    StepFrames(3);
    EXPECT_EQ(c->updates, 3);
    EXPECT_EQ(routineRuns, 2) << "a routine that threw is stopped";
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "boom"));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Bad (Thrower)"));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "routine failed"));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "hook failed"));
}

TEST_F(FrameTest, AComponentStoppedEarlierInTheSamePassGetsNoUpdate) {
    for (Killer::Way way : {Killer::Way::DestroyImmediate, Killer::Way::Disable, Killer::Way::Deactivate}) {
        // The killer must be created first so that its Update comes first; the other way round the
        // victim would count one update before being stopped.
        auto killer = GameObject::Create("K")->AddComponent<Killer>();
        auto victim = GameObject::Create("V")->AddComponent<Counter>();
        killer->way = way;
        killer->victim = victim;
        StepFrames(1); // both start; the killer acts before the victim's Update
        EXPECT_EQ(victim ? victim->updates : 0, 0) << static_cast<int>(way);
        StepFrames(2);
        EXPECT_EQ(victim ? victim->updates : 0, 0) << static_cast<int>(way);
    }
}

TEST_F(FrameTest, ResetClearsTheWorldAndRunsResetHooksKeepingRegistrations) {
    static int resets = 0;
    static int hookRuns = 0;
    // The fixture tracks only frame hooks, so this id has to be removed by the test itself.
    const HookId r = Engine::AddResetHook([] { ++resets; });
    hooks.push_back(Engine::AddFrameHook(FramePhase::Update, 0, [] { ++hookRuns; }));
    auto go = GameObject::Create("Gone");
    Time::SetTimeScale(0.5f);
    StepFrames(2);
    const int before = resets;
    Engine::Reset();
    EXPECT_EQ(resets, before + 1);
    EXPECT_FALSE(go);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 0);
    StepFrames(1);
    EXPECT_EQ(hookRuns, 3) << "frame hooks survive the reset";
    Engine::RemoveResetHook(r);
}

TEST_F(FrameTest, HooksAddedOrRemovedWhileTheirPhaseRunsWaitForTheNextWalk) {
    static std::vector<std::string> runs;
    runs.clear();
    static HookId self = 0;
    static HookId early = 0;
    hooks.push_back(Engine::AddFrameHook(FramePhase::Update, 10, [] {
        runs.push_back("adder");
        // True only on the adder's first run: by its second, the list already holds 5 entries, so
        // the early hook is added once.
        if (runs.size() == 1) {
            // A lower order lands before the running hook: it must not shift the walk.
            early = Engine::AddFrameHook(FramePhase::Update, -10, [] { runs.push_back("early"); });
        }
    }));
    self = Engine::AddFrameHook(FramePhase::Update, 20, [] {
        runs.push_back("once");
        Engine::RemoveFrameHook(self); // removes itself while running
    });
    hooks.push_back(self);
    hooks.push_back(Engine::AddFrameHook(FramePhase::Update, 30, [] { runs.push_back("last"); }));
    StepFrames(2);
    // The first frame walks orders 10, 20, 30. The second begins with the -10 added meanwhile and
    // no longer has 20.
    const std::vector<std::string> expected = {"adder", "once", "last", "early", "adder", "last"};
    EXPECT_EQ(runs, expected);
    Engine::RemoveFrameHook(early);
}

} // namespace
} // namespace rr::platform
