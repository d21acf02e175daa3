/*
 * Follows a state through its run: disabled, executing, complete, and disabled again after Exit.
 * The delegates set by Wire write into a journal which context they were given, and Stepper drives
 * the routine from Execute pass by pass without a scheduler. The tests compare the journal and the
 * status, and check what Exit releases, what a second Execute does while the state is busy, and
 * how a state without delegates behaves. The last test repeats a run on the real scheduler.
 */
#include "framework/states/ContextState.h"

#include "framework/context/EntityContext.h"
#include "framework/routines/GameRoutineExtension.h"
#include "framework/states/ProxyState.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace rr::framework {
namespace {

// The default value 0 differs from the 5 that initialization publishes, so reading 0 after an exit
// shows that the stored value is gone.
struct Marker {
    int value = 0;
};

// Steps a routine by hand: each MoveNext is one pass; a yielded sub-routine is run the way the
// scheduler runs it (entered in the same pass, parent resumed the pass after it ends).
class Stepper {
public:
    explicit Stepper(Routine routine) { stack_.push_back(std::move(routine)); }
    // One pass; false once the whole routine has ended.
    bool Pass() {
        // The top of the stack is the innermost routine. When it ends, the pass is over and the
        // parent waits for the next one; when it yields a sub-routine, the loop goes round and
        // steps that at once.
        while (!stack_.empty()) {
            Routine& current = stack_.back();
            if (!current.MoveNext()) {
                stack_.pop_back();
                return !stack_.empty();
            }
            Routine* sub = current.Yielded();
            if (!sub) return true;
            // Moved into a local first: `current` refers to an element of the stack, which
            // push_back may reallocate.
            Routine entered = std::move(*sub);
            stack_.push_back(std::move(entered));
        }
        return false;
    }

private:
    std::vector<Routine> stack_;
};

Routine TwoPasses(std::vector<std::string>& journal) {
    journal.push_back("state step 1");
    co_yield nullptr;
    journal.push_back("state step 2");
}

class ContextStateTest : public test::EngineFixture {
protected:
    ProxyState state;
    std::vector<std::string> journal;
    std::shared_ptr<IContext> caller = std::make_shared<EntityContext>();

    void Wire() {
        state.SetOnInitialize([this](const std::shared_ptr<IContext>& c) {
            // Compares addresses, so the journal tells the state's own context from the caller's:
            // initialization and exit get the own one, update and post-execute the caller's.
            journal.push_back(c.get() == state.OwnContext().get() ? "init own" : "init other");
            c->Publish(Marker{5});
        });
        state.SetUpdateFunction([this](const std::shared_ptr<IContext>& c) {
            journal.push_back(c == caller ? "update caller" : "update other");
            return TwoPasses(journal);
        });
        state.SetOnPostExecute([this](const std::shared_ptr<IContext>& c) {
            journal.push_back(c == caller ? "post caller" : "post other");
        });
        state.SetOnExit([this](const std::shared_ptr<IContext>& c) {
            journal.push_back(c.get() == state.OwnContext().get() ? "exit own" : "exit other");
        });
    }
};

TEST_F(ContextStateTest, ARunGoesThroughItsStepsWithTheRightContexts) {
    Wire();
    Stepper run(state.Execute(caller));
    EXPECT_EQ(state.Status(), StateStatus::Disable); // nothing before the first step
    EXPECT_TRUE(run.Pass());
    EXPECT_EQ(state.Status(), StateStatus::Execution);
    EXPECT_TRUE(state.IsActive());
    while (run.Pass()) {
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"init own", "update caller", "state step 1", "state step 2",
                                                 "post caller"}));
    EXPECT_EQ(state.Status(), StateStatus::Complete);
    // A completed state still counts as active; it takes Exit to make it available for another
    // run.
    EXPECT_TRUE(state.IsActive());
}

TEST_F(ContextStateTest, ExitReleasesTheOwnContextAndASecondRunStartsEmpty) {
    Wire();
    const auto own = state.OwnContext();
    int completions = 0;
    auto sub = own->Receive<Marker>().Subscribe([](const Marker&) {}, [](std::exception_ptr) {},
                                                [&] { ++completions; });
    {
        // The inner scope destroys the finished routine before Exit is called, so the release seen
        // below is the work of Exit alone.
        Stepper run(state.Execute(caller));
        while (run.Pass()) {
        }
    }
    EXPECT_EQ(own->Get<Marker>().value, 5);
    state.Exit();
    EXPECT_EQ(journal.back(), "exit own");
    EXPECT_EQ(own->Get<Marker>().value, 0);
    // Exit also completes the subscribers of the own context, and does so once.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(state.Status(), StateStatus::Disable);
    EXPECT_TRUE(state.LifeTime()->IsTerminated());

    journal.clear();
    Stepper again(state.Execute(caller));
    again.Pass();
    // The context object is kept across runs: Exit empties it but does not replace it.
    EXPECT_EQ(state.OwnContext(), own);
    EXPECT_EQ(journal.front(), "init own");
    // The lifetime stays terminated from the first exit on, and still takes the run's registrations.
    EXPECT_TRUE(state.LifeTime()->IsTerminated());
    int ended = 0;
    state.LifeTime()->AddCleanUpAction([&] { ++ended; });
    state.Exit();
    EXPECT_EQ(ended, 1);
}

TEST_F(ContextStateTest, ExecuteWhileBusyWaitsForTheExitAndRunsNothing) {
    Wire();
    Stepper first(state.Execute(caller));
    while (first.Pass()) {
    }
    journal.clear();

    // The state is complete but has not been exited, so this run only waits; the two passes stay
    // pending and write nothing.
    Stepper second(state.Execute(caller));
    EXPECT_TRUE(second.Pass());
    EXPECT_TRUE(second.Pass());
    EXPECT_TRUE(journal.empty());
    state.Exit();
    // Drops the "exit own" entry just written, so that the final check covers only what the
    // waiting run does. It ends without running the state, which stays disabled.
    journal.clear();
    while (second.Pass()) {
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(state.Status(), StateStatus::Disable);
}

TEST_F(ContextStateTest, ExitOnADisabledStateCallsNothing) {
    Wire();
    // The state has not run yet, so neither Exit nor Release may reach the exit delegate.
    state.Exit();
    state.Release();
    EXPECT_TRUE(journal.empty());
}

TEST_F(ContextStateTest, AStateWithoutDelegatesCompletesAtItsSecondStep) {
    ProxyState bare;
    Stepper run(bare.Execute(caller));
    // Even with nothing to run, the first pass leaves the state in Execution; completion comes
    // with the second.
    EXPECT_TRUE(run.Pass());
    EXPECT_EQ(bare.Status(), StateStatus::Execution);
    EXPECT_FALSE(run.Pass());
    EXPECT_EQ(bare.Status(), StateStatus::Complete);
}

TEST_F(ContextStateTest, RunsOnTheScheduler) {
    Wire();
    auto handle = GameRoutineExtension::ExecuteRoutine(state.Execute(caller), RoutineType::Update, true);
    // The first step already ran inside the start call; five frames are enough for the remaining
    // steps up to post-execute.
    StepFrames(5);
    EXPECT_EQ(state.Status(), StateStatus::Complete);
    EXPECT_EQ(journal.back(), "post caller");
    handle->Dispose();
}

} // namespace
} // namespace rr::framework
