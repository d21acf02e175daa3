/*
 * Checks the waiting helpers without a scheduler, by calling MoveNext directly and comparing the
 * list of answers, where false means the routine has ended. Drive sets the shared clock before
 * each step and puts it back afterwards. The first test covers each helper together with missing
 * functions and null sources; the second varies delay and delta to pin down the step at which a
 * timed wait ends.
 */
#include "framework/routines/RoutineExtension.h"

#include "framework/routines/Routine.h"
#include "platform/core/Time.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace rr::framework {
namespace {

using platform::Time;

// Drives a routine by hand with a fixed scaled delta per step and records what each step answered.
struct Drive {
    std::vector<bool> answers;

    Drive(Routine routine, int steps, float deltaTime = 0.25f) {
        // The clock state is global, so it is saved here and restored at the end; otherwise the
        // altered times would leak into later tests.
        const Time::Clock saved = Time::State();
        for (int i = 0; i < steps; ++i) {
            Time::State().deltaTime = deltaTime;
            // Real time advances by 0.5 while the default scaled delta is 0.25, so a helper that
            // read the wrong clock would give different numbers.
            Time::State().unscaledTime += 0.5;
            // Stepping goes on after a false answer, so rows ending in two false values also check
            // that an ended routine stays ended.
            answers.push_back(routine.MoveNext());
        }
        Time::State() = saved;
    }
};

TEST(RoutineExtensionTest, WaitsAndHelpersEndAtTheirStep) {
    int calls = 0;
    bool flag = true;
    std::vector<float> deltas;
    const int* owner = &calls;
    // The null source matters to WaitUntil, which ends without calling its function (0 calls), but
    // not to WaitWhile, which still calls it twice.
    const int* none = nullptr;
    struct Case {
        const char* what;
        std::function<Routine()> make;
        std::vector<bool> answers;
        int calls;
    };
    const Case cases[] = {
        {"wait of 0 ends at its first step",
         [&] { return RoutineExtension::WaitForSeconds(owner, 0.0f); },
         {false, false},
         0},
        {"negative wait ends at once",
         [&] { return RoutineExtension::WaitForSecond(owner, -1.0f); },
         {false},
         0},
        {"wait of 0.5 at 0.25 per step: the timer starts at the first step",
         [&] { return RoutineExtension::WaitForSeconds(owner, 0.5f); },
         {true, true, false},
         0},
        {"do delayed runs its action at the second step",
         [&] { return RoutineExtension::DoDelayed(owner, [&] { ++calls; }); },
         {true, false, false},
         1},
        {"do delayed without an action",
         [&] { return RoutineExtension::DoDelayed(owner, nullptr); },
         {true, false},
         0},
        {"wait until: true ends it",
         [&] { return RoutineExtension::WaitUntil(owner, [&] { return ++calls == 3; }); },
         {true, true, false},
         3},
        {"wait until with a null source ends at once",
         [&] { return RoutineExtension::WaitUntil(none, [&] { return ++calls > 10; }); },
         {false},
         0},
        {"wait until without a function ends at once",
         [&] { return RoutineExtension::WaitUntil(owner, nullptr); },
         {false},
         0},
        {"wait while: false ends it",
         [&] { return RoutineExtension::WaitWhile(none, [&] { return ++calls < 2; }); },
         {true, false},
         2},
        {"wait while without a function ends at once",
         [&] { return RoutineExtension::WaitWhile(owner, nullptr); },
         {false},
         0},
        {"on update ends at the step after a false answer",
         [&] {
             // Calls 1 and 2 answer true and call 3 false, yet step 3 itself still answers true;
             // the routine ends at step 4 without a fourth call.
             return RoutineExtension::OnUpdate(owner, [&](float dt) {
                 deltas.push_back(dt);
                 return ++calls < 3;
             });
         },
         {true, true, true, false, false},
         3},
        {"on update without a function ends at once",
         [&] { return RoutineExtension::OnUpdate(owner, nullptr); },
         {false},
         0},
    };
    for (const auto& c : cases) {
        // Reset before the routine is made, because the lambdas count through this shared
        // variable.
        calls = 0;
        flag = true;
        Drive drive(c.make(), static_cast<int>(c.answers.size()));
        EXPECT_EQ(drive.answers, c.answers) << c.what;
        EXPECT_EQ(calls, c.calls) << c.what;
    }
    // Real seconds since the previous step, about 0 on the first.
    EXPECT_EQ(deltas, (std::vector<float>{0.0f, 0.5f, 0.5f}));
    (void)flag;
}

TEST(RoutineExtensionTest, TheTimerAddsTheScaledDeltaOfEachLaterStep) {
    struct Case {
        float delay;
        float deltaTime;
        int stepsToEnd; // the step that answers false
    };
    // The first step adds nothing. For 0.6 at 0.25 the later steps reach 0.25, 0.5 and 0.75, so
    // the wait ends at step 4, the first at or past the delay.
    const Case cases[] = {{0.5f, 0.25f, 3}, {0.5f, 0.125f, 5}, {0.6f, 0.25f, 4}, {0.25f, 0.25f, 2}};
    for (const auto& c : cases) {
        Drive drive(RoutineExtension::WaitForSeconds(nullptr, c.delay), c.stepsToEnd, c.deltaTime);
        std::vector<bool> expected(static_cast<std::size_t>(c.stepsToEnd), true);
        expected.back() = false;
        EXPECT_EQ(drive.answers, expected) << c.delay << " at " << c.deltaTime;
    }
    // Stuck while no scaled time passes.
    Drive frozen(RoutineExtension::WaitForSeconds(nullptr, 0.1f), 20, 0.0f);
    EXPECT_TRUE(frozen.answers.back());
}

} // namespace
} // namespace rr::framework
