/*
 * Steps a single phase by hand and compares a textual log of what ran in which pass. Routines
 * built by the fixture or by local lambdas write into the shared log, Pass puts a "|" in front of
 * each pass, and Log joins the entries for comparison. On top of that the tests check ids, active
 * counts, the pools of tasks and frames, and what happens when a routine is stopped, throws or
 * clears the phase from inside a step. Text before the first "|" was written inside a start call.
 */
#include "framework/routines/GameRoutine.h"

#include "framework/pools/ClassPool.h"
#include "framework/routines/GameRoutineTask.h"
#include "framework/routines/Routine.h"
#include "framework/routines/RoutineContinueWithExtension.h"
#include "framework/routines/RoutineFramePool.h"
#include "tests/support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::framework {
namespace {

// One phase stepped by hand. Every step of a traced routine writes into `log`, and each pass starts
// with "|", so the log reads pass by pass.
class GameRoutineTest : public ::testing::Test {
public:
    void Pass() {
        log.push_back("|");
        phase.Update();
    }
    void Passes(int n) {
        for (int i = 0; i < n; ++i)
            Pass();
    }
    std::string Log() const {
        std::string text;
        for (const auto& entry : log)
            text += (text.empty() ? "" : " ") + entry;
        return text;
    }

    // Writes name1 .. name<steps> on its first `steps` steps, yielding after each, then "<name>end"
    // on the step that ends it.
    Routine Steps(std::string name, int steps) {
        // With `steps` 0 the loop is skipped and "<name>end" is written in the first step without
        // a yield. Steps("a", 2) needs three steps: a1, a2, aend.
        for (int k = 1; k <= steps; ++k) {
            log.push_back(name + std::to_string(k));
            co_yield nullptr;
        }
        log.push_back(name + "end");
    }

    // Writes "<name>1", yields `sub`, then "<name>2" and ends.
    Routine Parent(std::string name, Routine sub) {
        log.push_back(name + "1");
        co_yield std::move(sub);
        log.push_back(name + "2");
    }

    // Takes every idle task out of the pool and puts them back: a task returned twice would come
    // out twice. Answers how many there were.
    static std::size_t ExpectEachIdleTaskOnce() {
        // Holding the drained tasks keeps them alive until the count is done, so two different
        // tasks cannot show up under one reused address.
        std::vector<std::shared_ptr<GameRoutineTask>> drained;
        std::set<GameRoutineTask*> distinct;
        while (auto task = ClassPool::SpawnExists<GameRoutineTask>()) {
            distinct.insert(task.get());
            drained.push_back(std::move(task));
        }
        EXPECT_EQ(distinct.size(), drained.size());
        const std::size_t idle = drained.size();
        // Puts the tasks back, so the pool is as full after the check as before it.
        for (auto& task : drained)
            ClassPool::Despawn<GameRoutineTask>(std::move(task));
        return idle;
    }

    // Declared before `phase` and therefore destroyed after it: frames the phase still holds at
    // the end of a test can refer to this log.
    std::vector<std::string> log;
    GameRoutine phase{RoutineType::Update};
};

TEST_F(GameRoutineTest, StepsFollowThePassesOfThePhase) {
    struct Case {
        const char* what;
        std::function<Routine(GameRoutineTest&)> make;
        bool moveNextImmediately;
        int passes;
        std::string log;
    };
    // Each row gives the routine, whether its first step runs inside the call, the number of
    // passes and the expected log. In "| p1 s1 | s2 | send | p2" the parent resumes one pass after
    // the sub-routine's end. If the sub-routine ends in the very step that entered it, "| p1 send
    // | | p2", one pass stays empty in between.
    const Case cases[] = {
        {"first step at the next pass", [](auto& t) { return t.Steps("a", 2); }, false, 3,
         "| a1 | a2 | aend"},
        {"first step inside the call", [](auto& t) { return t.Steps("a", 2); }, true, 3, "a1 | a2 | aend |"},
        {"ended in the first step: retired without another step", [](auto& t) { return t.Steps("a", 0); },
         true, 2, "aend | |"},
        {"a sub-routine runs its first step in the parent's pass",
         [](auto& t) { return t.Parent("p", t.Steps("s", 2)); }, false, 4, "| p1 s1 | s2 | send | p2"},
        {"a sub-routine ending in its first step: the parent goes on two passes later",
         [](auto& t) { return t.Parent("p", t.Steps("s", 0)); }, false, 3, "| p1 send | | p2"},
        {"sub-routines are entered to any depth at once",
         [](auto& t) { return t.Parent("p", t.Parent("c", t.Steps("g", 1))); }, false, 4,
         "| p1 c1 g1 | gend | c2 | p2"},
        {"any other yielded value waits one pass",
         [](auto& t) {
             // The test object comes in as a parameter instead of a capture: the closure is a
             // temporary that is gone before the routine is resumed, while parameters live on in
             // the coroutine frame.
             return [](GameRoutineTest& t) -> Routine {
                 t.log.push_back("a1");
                 // A yielded number is not a delay in seconds: a2 follows in the very next pass,
                 // and so does a3 after the empty routine yielded below.
                 co_yield 0.5f;
                 t.log.push_back("a2");
                 co_yield Routine();
                 t.log.push_back("a3");
             }(t);
         },
         false, 3, "| a1 | a2 | a3"},
        {"continue with: the next one starts at the step after the first has ended",
         [](auto& t) { return RoutineContinueWithExtension::ContinueWith(t.Steps("a", 1), t.Steps("b", 1)); },
         false, 5, "| a1 | aend | b1 | bend |"},
        {"continue with an action",
         [](auto& t) {
             return RoutineContinueWithExtension::ContinueWith(
                 t.Steps("a", 1), std::function<void()>([&t] { t.log.push_back("go"); }));
         },
         false, 3, "| a1 | aend | go"},
        {"continue where with: a false predicate skips the second",
         [](auto& t) {
             // With the false predicate the log stays empty after "aend", so the second routine is
             // dropped without being stepped.
             return RoutineContinueWithExtension::ContinueWhereWith(t.Steps("a", 0), t.Steps("b", 0),
                                                                    [] { return false; });
         },
         false, 3, "| aend | |"},
        {"continue where with: a true predicate runs the second",
         [](auto& t) {
             // Pass 1 ends the first routine, pass 2 writes nothing and pass 3 runs the second to
             // its end, hence "| aend | | bend | |".
             return RoutineContinueWithExtension::ContinueWhereWith(t.Steps("a", 0), t.Steps("b", 0),
                                                                    [] { return true; });
         },
         false, 5, "| aend | | bend | |"},
        {"continue with an empty source waits one pass",
         [](auto& t) { return RoutineContinueWithExtension::ContinueWith(Routine(), t.Steps("b", 0)); },
         false, 4, "| | bend | |"},
    };
    for (const auto& c : cases) {
        // Must come before the start, since rows with an immediate first step already write inside
        // AddRoutine.
        log.clear();
        const auto id = phase.AddRoutine(c.make(*this), c.moveNextImmediately);
        Passes(c.passes);
        // Compared before the extra pass below, which would add another "|" to the log.
        EXPECT_EQ(Log(), c.log) << c.what;
        // One more pass, and the routine is gone.
        Pass();
        // The phase is shared by all rows, so each one has to leave it empty; an id that is still
        // known here would also mean the routine was not retired.
        EXPECT_FALSE(phase.CancelRoutine(id)) << c.what;
        EXPECT_EQ(phase.ActiveCount(), 0u) << c.what;
    }
}

TEST_F(GameRoutineTest, IdsCountPerPhaseFromOne) {
    GameRoutine other(RoutineType::LateUpdate);
    EXPECT_EQ(phase.AddRoutine(Steps("a", 1), false), 1);
    EXPECT_EQ(phase.AddRoutine(Steps("b", 1), false), 2);
    EXPECT_EQ(other.AddRoutine(Steps("c", 1), false), 1);
    // An empty routine gets id 0 and is not entered, so the active count below stays at the two
    // real ones.
    EXPECT_EQ(phase.AddRoutine(Routine(), false), 0);
    EXPECT_EQ(phase.ActiveCount(), 2u);
}

TEST_F(GameRoutineTest, RoutinesStartedDuringAPassAreSteppedInIt) {
    // Takes the fixture as a parameter and captures nothing, so the routine does not depend on the
    // lambda object.
    auto starter = [](GameRoutineTest& t, bool immediately) -> Routine {
        t.log.push_back("a1");
        t.phase.AddRoutine(t.Steps("b", 2), immediately);
        co_yield nullptr;
        t.log.push_back("a2");
    };
    phase.AddRoutine(starter(*this, false), false);
    phase.AddRoutine(Steps("c", 2), false);
    Passes(2);
    // "b" is added while "a" is being stepped and lands behind "c", yet the same pass still
    // reaches it.
    EXPECT_EQ(Log(), "| a1 c1 b1 | a2 c2 b2");

    // Writes "cend" and "bend", which empties the phase before the second half starts; "a" already
    // ended in pass 2.
    Pass();
    log.clear();
    phase.AddRoutine(starter(*this, true), false);
    Pass();
    // b1 is written inside AddRoutine, and then the running pass reaches the new routine and steps
    // it again. An immediate start from within a pass thus gives two steps in that pass.
    EXPECT_EQ(Log(), "| a1 b1 b2");
}

TEST_F(GameRoutineTest, StoppingARoutineFromItsOwnStep) {
    std::int32_t selfId = 0;
    auto stopsItself = [&](bool thenYields) -> Routine {
        log.push_back("a1");
        co_yield nullptr;
        // The id is assigned only after AddRoutine returns. That works because this line belongs
        // to the second step, which runs in a later pass.
        phase.CancelRoutine(selfId);
        log.push_back("stopped");
        // A cancel does not unwind the step that is running. Without the yield the body goes on to
        // its end and writes "never"; with it the routine is suspended here and not resumed.
        if (thenYields) co_yield nullptr;
        log.push_back("never");
    };
    for (bool thenYields : {false, true}) {
        log.clear();
        selfId = phase.AddRoutine(stopsItself(thenYields), false);
        Passes(2);
        // Ended or not, a released task is never stepped again; it is retired at once when its step
        // ended it, else at the next pass.
        EXPECT_EQ(phase.ActiveCount(), 0u);
        Pass();
        EXPECT_EQ(Log(), thenYields ? "| a1 | stopped |" : "| a1 | stopped never |");
    }
}

TEST_F(GameRoutineTest, RoutinesStartedByAFirstStepInsideTheCallCanBeStoppedAndEnd) {
    // The outer routine's first step runs inside its start and starts two more (one of them at once
    // too), which are given larger ids before the outer one is done starting.
    std::int32_t inner[2] = {};
    auto outer = [&](int steps) -> Routine {
        inner[0] = phase.AddRoutine(Steps("i", steps), true);
        inner[1] = phase.AddRoutine(Steps("j", steps), false);
        for (int k = 0; k < steps; ++k)
            co_yield nullptr;
    };
    for (bool stop : {true, false}) {
        SCOPED_TRACE(stop ? "stopped" : "left to end");
        log.clear();
        // Fifty steps keep the routines from ending by themselves before they are stopped. With 2
        // steps "j" lasts longest, as it starts at the first pass: j1, j2, then jend in pass 3, so
        // four passes are enough.
        const auto first = phase.AddRoutine(outer(stop ? 50 : 2), true);
        // The ids show the nesting: the outer routine has its id before its first step runs, even
        // though its start call returns last.
        ASSERT_LT(first, inner[0]);
        EXPECT_EQ(phase.ActiveCount(), 3u);
        if (stop) {
            for (const auto id : {first, inner[0], inner[1]})
                EXPECT_TRUE(phase.CancelRoutine(id)) << id;
            // Drops "i1", which was written inside the start call, so that two bare "|" prove no
            // stopped routine was stepped again.
            log.clear();
            Passes(2);
            EXPECT_EQ(Log(), "| |");
        } else {
            Passes(4);
        }
        EXPECT_EQ(phase.ActiveCount(), 0u);
        for (const auto id : {first, inner[0], inner[1]})
            EXPECT_FALSE(phase.CancelRoutine(id)) << id;
    }
}

TEST_F(GameRoutineTest, ClearingThePhaseFromInsideAStepEndsEveryRoutineOnce) {
    // A reset from a step of a pass (before, at and after other routines of the list) or from a
    // first step run inside the start call.
    auto clears = [&](std::string name) -> Routine {
        log.push_back(name);
        // Clears the phase while this very routine is being stepped. The step still runs on to the
        // yield below, but "again" must not appear in the log.
        phase.Clear();
        co_yield nullptr;
        log.push_back(name + " again");
    };
    for (bool insideTheCall : {false, true}) {
        SCOPED_TRACE(insideTheCall ? "first step inside the call" : "inside a pass");
        phase.AddRoutine(Steps("a", 9), false);
        Pass();
        log.clear();
        phase.AddRoutine(clears("reset"), insideTheCall);
        phase.AddRoutine(Steps("b", 9), false);
        Passes(3);
        // Inside a pass, "b" is already in the list and goes with the rest, after "a2 reset".
        // Inside the call, "b" is added after the clear and runs on as the one active routine.
        EXPECT_EQ(Log(), insideTheCall ? "reset | b1 | b2 | b3" : "| a2 reset | |");
        EXPECT_EQ(phase.ActiveCount(), insideTheCall ? 1u : 0u);
        phase.Clear();
    }

    // Two later routines have tasks of their own: stopping one leaves the other running.
    log.clear();
    const auto x = phase.AddRoutine(Steps("x", 9), false);
    phase.AddRoutine(Steps("y", 9), false);
    Pass();
    EXPECT_TRUE(phase.CancelRoutine(x));
    Pass();
    EXPECT_EQ(Log(), "| x1 y1 | y2");
    phase.Clear();

    // Follows several clears made from inside steps; a task released twice by one of them would
    // come out of the pool twice. The returned count does not matter here.
    ExpectEachIdleTaskOnce();
}

TEST_F(GameRoutineTest, AStaleStopRequestLeavesAReusedTaskRunning) {
    const auto first = phase.AddRoutine(Steps("a", 0), false);
    Pass();
    const auto second = phase.AddRoutine(Steps("b", 3), false);
    // "a" has ended and its id is no longer known, so the request is refused and "b" goes on to b1
    // and b2, whichever task it was given.
    EXPECT_FALSE(phase.CancelRoutine(first));
    Passes(2);
    EXPECT_EQ(Log(), "| aend | b1 | b2");
    EXPECT_TRUE(phase.CancelRoutine(second));
    EXPECT_FALSE(phase.CancelRoutine(second));
    Pass();
    EXPECT_EQ(Log(), "| aend | b1 | b2 |");
}

TEST_F(GameRoutineTest, AThrowingStepIsLoggedAndEndsOnlyItsRoutine) {
    test::LogCapture capture;
    auto throwsAt = [&](std::string name, int step, Routine sub) -> Routine {
        // Runs whenever the frame goes, ended or not.
        struct Guard {
            std::vector<std::string>& log;
            std::string name;
            ~Guard() { log.push_back(name + "~"); }
        } guard{log, name};
        for (int k = 1;; ++k) {
            if (k == step) throw std::runtime_error(name + " broke");
            log.push_back(name + std::to_string(k));
            // Just the first step of a routine that was given a sub-routine takes this path; with
            // an empty `sub` the plain yield below ends the step.
            if (sub && k == 1) co_yield std::move(sub);
            co_yield nullptr;
        }
    };
    auto subThrows = []() -> Routine {
        co_yield nullptr;
        throw std::logic_error("sub broke");
    };
    phase.AddRoutine(throwsAt("a", 2, Routine()), false);
    phase.AddRoutine(throwsAt("b", 99, subThrows()), false);
    phase.AddRoutine(throwsAt("c", 1, Routine()), true);
    phase.AddRoutine(Steps("d", 3), false);
    Passes(3);
    // "c" breaks inside its start call, so "c~" comes before the first pass. "b" itself does not
    // throw: its sub-routine does in pass 2, and that ends the parent as well, so there is "b~"
    // but no "b2". "d" runs on undisturbed.
    EXPECT_EQ(Log(), "c~ | a1 b1 d1 | a~ b~ d2 | d3");
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Exception, "a broke"));
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Exception, "sub broke"));
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Exception, "c broke"));
    EXPECT_TRUE(capture.Contains("GameRoutine Update"));
    EXPECT_EQ(phase.ActiveCount(), 1u);
}

TEST_F(GameRoutineTest, EveryTaskGoesBackToThePoolOnce) {
    // Ends, is stopped twice, throws, stops itself and ends, stops itself and waits.
    std::int32_t selfIds[2] = {};
    auto stopsItself = [&](int which, bool thenYields) -> Routine {
        co_yield nullptr;
        phase.CancelRoutine(selfIds[which]);
        if (thenYields) co_yield nullptr;
    };
    auto throws = []() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("broke");
    };
    test::LogCapture capture;
    phase.AddRoutine(Steps("a", 1), false);
    const auto stopped = phase.AddRoutine(Steps("b", 5), false);
    phase.AddRoutine(throws(), false);
    selfIds[0] = phase.AddRoutine(stopsItself(0, false), false);
    // Its first step runs before selfIds[1] is assigned, but the id is read only in the second
    // step, during the pass below.
    selfIds[1] = phase.AddRoutine(stopsItself(1, true), true);
    Pass();
    EXPECT_TRUE(phase.CancelRoutine(stopped));
    EXPECT_FALSE(phase.CancelRoutine(stopped));
    Passes(3);
    EXPECT_EQ(phase.ActiveCount(), 0u);

    // Five routines were active at the same time and so needed five tasks. The pool may hold more
    // from other tests, which is why this is a lower bound.
    EXPECT_GE(ExpectEachIdleTaskOnce(), 5u);
}

TEST_F(GameRoutineTest, EndedRoutinesLeaveTheirFramesForTheNextOnes) {
    // Parent and sub-routine need three passes: p1 s1, send, p2. The fourth makes sure that
    // everything is retired.
    auto cycle = [&] {
        phase.AddRoutine(Parent("p", Steps("s", 1)), false);
        Passes(4);
    };
    cycle();
    const std::size_t idle = RoutineFramePool::IdleBlocks();
    EXPECT_GE(idle, 2u);
    cycle();
    // The second cycle takes its frames from the idle blocks and gives them back. A higher count
    // would mean that it allocated new ones, a lower count that some did not return.
    EXPECT_EQ(RoutineFramePool::IdleBlocks(), idle);
}

} // namespace
} // namespace rr::framework
