#include "framework/routines/GameRoutine.h"
#include "framework/routines/Routine.h"

#include <cstdint>
#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace rr::framework {
namespace {

// Random starts (at once or at the next pass, from the test or from inside steps), stops (of other
// routines and of themselves) and completions on one phase, against a model of what runs. After
// each pass every running routine must be found by its id and the active count must equal what
// runs; a stopped or ended routine must never be stepped again.
class RoutineTablePropertyTest : public ::testing::Test {
protected:
    enum class State {
        Running,
        // Ended in its first step inside the start call: still entered until a pass reaches it.
        EndedAtStart,
        Ended,
        Stopped,
    };
    struct Tracked {
        std::int32_t id = 0; // known once the start call has returned
        State state = State::Running;
        bool immediately = false;
        int steps = 0;
    };

    std::uint32_t Draw(std::uint32_t n) { return static_cast<std::uint32_t>(rng() % n); }

    void Start() {
        if (tracked.size() >= kMostRoutines) return;
        Tracked& t = tracked.emplace_back();
        t.immediately = Draw(2) == 0;
        const std::int32_t id = phase.AddRoutine(Body(t), t.immediately);
        t.id = id;
    }

    // Stops a random routine whose fate is settled, expecting the table to know it.
    void StopOne() {
        if (tracked.empty()) return;
        Tracked& t = tracked[Draw(static_cast<std::uint32_t>(tracked.size()))];
        if (t.id == 0 || t.state == State::EndedAtStart) return;
        const bool expected = t.state == State::Running;
        EXPECT_EQ(phase.CancelRoutine(t.id), expected) << "routine " << t.id;
        if (expected) t.state = State::Stopped;
    }

    Routine Body(Tracked& t) {
        while (true) {
            EXPECT_EQ(t.state, State::Running) << "routine " << t.id << " stepped after it was over";
            ++t.steps;
            for (std::uint32_t n = Draw(3); n > 0; --n) {
                if (Draw(3) == 0)
                    StopOne();
                else
                    Start();
            }
            if (Draw(4) == 0) {
                if (t.state == State::Running)
                    t.state = t.immediately && t.steps == 1 ? State::EndedAtStart : State::Ended;
                co_return;
            }
            co_yield nullptr;
        }
    }

    std::size_t Running() const {
        std::size_t n = 0;
        for (const auto& t : tracked)
            n += t.state == State::Running ? 1u : 0u;
        return n;
    }

    static constexpr std::size_t kMostRoutines = 400;
    std::mt19937 rng;
    std::deque<Tracked> tracked;
    GameRoutine phase{RoutineType::Update};
};

TEST_F(RoutineTablePropertyTest, TheTableFollowsWhatRuns) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        rng.seed(seed);
        tracked.clear();
        for (int pass = 0; pass < 40; ++pass) {
            for (std::uint32_t n = Draw(4); n > 0; --n) {
                if (Draw(3) == 0)
                    StopOne();
                else
                    Start();
            }
            phase.Update();
            for (auto& t : tracked) {
                if (t.state == State::EndedAtStart) t.state = State::Ended;
            }
            ASSERT_EQ(phase.ActiveCount(), Running()) << "after pass " << pass;
        }
        // Every routine still running answers to its id, and nothing steps afterwards.
        for (auto& t : tracked) {
            const bool running = t.state == State::Running;
            EXPECT_EQ(phase.CancelRoutine(t.id), running) << "routine " << t.id;
            if (running) t.state = State::Stopped;
        }
        EXPECT_EQ(phase.ActiveCount(), 0u);
        phase.Update();
        phase.Update();
    }
}

} // namespace
} // namespace rr::framework
