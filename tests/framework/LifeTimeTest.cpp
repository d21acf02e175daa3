/*
 * Checks the order and the edge cases of ending a lifetime. Clean-ups and disposables are
 * registered separately; an ending runs the clean-ups first, then the disposables, each kind
 * newest first, and empties both lists. Terminate leaves the lifetime closed, while Restart, and
 * Release on a definition, open it again. Named entries write to one shared log, so a test
 * compares that log with the expected order. Later tests let entries fail, end the lifetime again
 * or free its owner while the ending is still running.
 */
#include "framework/lifetime/LifeTime.h"

#include "framework/gamesystem/GameController.h"
#include "framework/lifetime/DisposableAction.h"
#include "framework/lifetime/LifeTimeDefinition.h"
#include "framework/lifetime/RxExtension.h"
#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/views/ViewModel.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::framework {
namespace {

using platform::rx::DisposablePtr;
using platform::rx::IDisposable;

// Writes its name on each disposal, with no guard against repeats, so double disposals show. The
// log is held by reference and has to outlive the object.
class Recorded final : public IDisposable {
public:
    Recorded(std::vector<std::string>& log, std::string name, std::function<void()> onDispose = {})
        : log_(log), name_(std::move(name)), onDispose_(std::move(onDispose)) {}
    void Dispose() override {
        // The name is logged before the follow-up action, so nested endings appear after the entry
        // that caused them.
        log_.push_back(name_);
        if (onDispose_) onDispose_();
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
    std::function<void()> onDispose_;
};

class LifeTimeTest : public ::testing::Test {
protected:
    std::function<void()> Clean(std::string name, std::function<void()> then = {}) {
        // Keeps the fixture pointer for its log, so the action is usable only while the test
        // object lives.
        return [this, name = std::move(name), then = std::move(then)] {
            log.push_back(name);
            if (then) then();
        };
    }
    DisposablePtr Disposal(std::string name, std::function<void()> then = {}) {
        return std::make_shared<Recorded>(log, std::move(name), std::move(then));
    }
    // Registers "c<name>" as a clean-up and "d<name>" as a disposable, in the order given.
    void Register(ILifeTime& lifeTime, const std::vector<std::string>& entries) {
        for (const auto& entry : entries) {
            // The first letter picks the list; the whole entry is what gets logged.
            if (entry[0] == 'c')
                lifeTime.AddCleanUpAction(Clean(entry));
            else
                lifeTime.AddDispose(Disposal(entry));
        }
    }

    std::vector<std::string> log;
};

TEST_F(LifeTimeTest, ReleaseRunsCleanUpsFirstThenDisposalsEachNewestFirst) {
    struct Case {
        std::vector<std::string> registered;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{"d1", "d2", "d3"}, {"d3", "d2", "d1"}},
        {{"c1", "c2", "c3"}, {"c3", "c2", "c1"}},
        {{"d1", "c1"}, {"c1", "d1"}},
        {{"c1", "d1", "c2", "d2"}, {"c2", "c1", "d2", "d1"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        LifeTime lifeTime;
        log.clear();
        Register(lifeTime, c.registered);
        lifeTime.Release();
        EXPECT_EQ(log, c.expected);
        EXPECT_TRUE(lifeTime.IsTerminated());

        // A second release finds the lists empty.
        log.clear();
        lifeTime.Release();
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(lifeTime.IsTerminated());
    }
}

TEST_F(LifeTimeTest, SameDisposableRegisteredTwiceIsDisposedTwice) {
    LifeTime lifeTime;
    auto d = Disposal("d");
    lifeTime.AddDispose(d).AddDispose(d);
    // A null clean-up is accepted and leaves nothing to run.
    lifeTime.AddCleanUpAction(nullptr);
    lifeTime.Release();
    EXPECT_EQ(log, (std::vector<std::string>{"d", "d"}));
}

TEST_F(LifeTimeTest, RegistrationsDuringReleaseOnlyKeepDisposablesAddedByCleanUps) {
    LifeTime lifeTime;
    // Both entries added here come too late: the release is in its last stage and empties the
    // lists afterwards, dropping them.
    lifeTime.AddDispose(Disposal("d1", [&] {
        lifeTime.AddCleanUpAction(Clean("late-c-from-d"));
        lifeTime.AddDispose(Disposal("late-d-from-d"));
    }));
    lifeTime.AddCleanUpAction(Clean("c1", [&] {
        lifeTime.AddDispose(Disposal("d-from-c"));
        // Enough to move the list's storage while c1 runs.
        for (int i = 0; i < 64; ++i)
            lifeTime.AddCleanUpAction(Clean("late-c-from-c"));
    }));

    lifeTime.Release();
    // c1 adds d-from-c before the disposables are walked, so it runs, and as the newest it
    // precedes d1.
    EXPECT_EQ(log, (std::vector<std::string>{"c1", "d-from-c", "d1"}));

    log.clear();
    lifeTime.Release();
    EXPECT_TRUE(log.empty());
}

TEST_F(LifeTimeTest, DefinitionTerminateAndReleaseAndRegistrationWhileTerminated) {
    LifeTimeDefinition definition;
    const auto handle = definition.LifeTime();

    // A fresh definition released runs nothing and stays open.
    definition.Release();
    EXPECT_FALSE(definition.IsTerminated());

    handle->AddCleanUpAction(Clean("run1"));
    definition.Terminate();
    EXPECT_EQ(log, (std::vector<std::string>{"run1"}));
    EXPECT_TRUE(handle->IsTerminated());

    // Accepted while terminated; waits for the next end.
    handle->AddCleanUpAction(Clean("waiting"));
    EXPECT_TRUE(definition.IsTerminated());
    EXPECT_EQ(log.size(), 1u);

    definition.Release();
    // Only the entry added after Terminate runs now; run1 was used up by the first ending.
    EXPECT_EQ(log, (std::vector<std::string>{"run1", "waiting"}));
    EXPECT_FALSE(definition.IsTerminated());
    EXPECT_EQ(definition.LifeTime(), handle);
}

TEST_F(LifeTimeTest, RestartEndsTheRunAndReopens) {
    LifeTime lifeTime;
    Register(lifeTime, {"c1", "d1"});
    lifeTime.Restart();
    EXPECT_EQ(log, (std::vector<std::string>{"c1", "d1"}));
    EXPECT_FALSE(lifeTime.IsTerminated());
}

TEST_F(LifeTimeTest, FailureStopsTheReleaseAndKeepsTheLists) {
    LifeTime lifeTime;
    // Captured by reference: clearing it later lets the same registered action succeed.
    bool fail = true;
    lifeTime.AddDispose(Disposal("d1"));
    lifeTime.AddCleanUpAction(Clean("c1"));
    lifeTime.AddCleanUpAction(Clean("c2", [&] {
        if (fail) throw std::runtime_error("boom");
    }));
    lifeTime.AddCleanUpAction(Clean("c3"));

    EXPECT_THROW(lifeTime.Release(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"c3", "c2"}));
    // c1 and d1 were not reached, but the lifetime already counts as terminated.
    EXPECT_TRUE(lifeTime.IsTerminated());

    // Nothing was emptied: the next release walks every entry again.
    fail = false;
    log.clear();
    lifeTime.Release();
    // c3 runs a second time, so clean-ups that may share a list with a failing one have to bear
    // repetition.
    EXPECT_EQ(log, (std::vector<std::string>{"c3", "c2", "c1", "d1"}));
}

TEST_F(LifeTimeTest, ReleaseFromInsideTheRunningReleaseIsLeftToIt) {
    LifeTimeDefinition definition;
    auto& lifeTime = *definition.LifeTime();
    // The nested calls here and in c1 return without walking the lists, so each entry is logged
    // once and the outer call finishes the work.
    lifeTime.AddDispose(Disposal("d1", [&] { definition.Terminate(); }));
    lifeTime.AddCleanUpAction(Clean("c1", [&] { definition.Release(); }));
    lifeTime.AddCleanUpAction(Clean("c2"));

    definition.Terminate();
    EXPECT_EQ(log, (std::vector<std::string>{"c2", "c1", "d1"}));
}

TEST_F(LifeTimeTest, AnOwnerFreedByItsOwnCleanUpsStillEndsEverything) {
    // The owner is held only by `holder`, which one of its entries lets go of.
    struct Owner {
        LifeTimeDefinition definition;
    };
    struct Case {
        const char* what;
        bool byDisposal;
        bool reopen;
    };
    const Case cases[] = {
        {"freed by a clean-up, terminated", false, false},
        {"freed by a clean-up, released", false, true},
        {"freed by a disposal, terminated", true, false},
        {"freed by a disposal, released", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        auto holder = std::make_shared<Owner>();
        auto& lifeTime = *holder->definition.LifeTime();
        lifeTime.AddDispose(Disposal("d1"));
        lifeTime.AddCleanUpAction(Clean("c1"));
        if (c.byDisposal)
            lifeTime.AddDispose(Disposal("free", [&] { holder.reset(); }));
        else
            lifeTime.AddCleanUpAction(Clean("free", [&] { holder.reset(); }));
        lifeTime.AddCleanUpAction(Clean("c2"));
        lifeTime.AddDispose(Disposal("d2"));
        // Called through a plain reference, so nothing at the call site keeps the owner alive once
        // holder is reset. The ending itself has to hold on to what it still needs.
        auto& definition = holder->definition;
        if (c.reopen)
            definition.Release();
        else
            definition.Terminate();
        EXPECT_FALSE(holder);
        // Disposables d1, free, d2 run backwards as d2, free, d1; the entries after "free" prove
        // that the ending went on without its owner.
        EXPECT_EQ(log, c.byDisposal ? (std::vector<std::string>{"c2", "c1", "d2", "free", "d1"})
                                    : (std::vector<std::string>{"c2", "free", "c1", "d2", "d1"}));
    }

    log.clear();
    auto service = std::make_shared<GameController>();
    service->LifeTime()->AddCleanUpAction(Clean("c1"));
    service->LifeTime()->AddCleanUpAction(Clean("free", [&] { service.reset(); }));
    // The same for a service whose only shared pointer is emptied in the middle of its own
    // Dispose.
    service->Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"free", "c1"}));

    // A view model's binding ends with the model cell released and its own release step run.
    class Binding final : public ViewModel<int> {
    public:
        std::function<void()> onBound;
        std::function<void()> onReleased;

    protected:
        // onBound is read at the moment of binding: the first Initialize registers an empty
        // function, the second the freeing one.
        void OnInitialize(const int&) override { LifeTime()->AddCleanUpAction(onBound); }
        void OnRelease() override {
            if (onReleased) onReleased();
        }
    };
    log.clear();
    auto binding = std::make_shared<Binding>();
    binding->Initialize(3);
    // The subscription would log a completion; the expected log has no such entry, so the model
    // ends without completing.
    auto watch = binding->Model().Subscribe([](int) {}, [](std::exception_ptr) {},
                                            [&] { log.push_back("model completed"); });
    binding->onBound = Clean("free", [&] { binding.reset(); });
    binding->onReleased = Clean("released");
    binding->Initialize(4); // registers the freeing clean-up for the binding of 4
    // Drops whatever ending the binding of 3 has logged.
    log.clear();
    binding->Release();
    EXPECT_FALSE(binding);
    EXPECT_EQ(log, (std::vector<std::string>{"free", "released"}));
}

TEST_F(LifeTimeTest, AddToTiesAHandleToTheLifetime) {
    LifeTimeDefinition definition;
    EXPECT_EQ(RxLifetimeExtension::AddTo(std::shared_ptr<IDisposable>(), definition.LifeTime()), nullptr);

    auto d = Disposal("d");
    EXPECT_EQ(RxLifetimeExtension::AddTo(d, definition.LifeTime()), d);
    // A missing lifetime is an error, unlike a missing handle, which is passed through as null.
    EXPECT_THROW(RxLifetimeExtension::AddTo(d, std::shared_ptr<ILifeTime>()), std::invalid_argument);

    definition.Terminate();
    EXPECT_EQ(log, (std::vector<std::string>{"d"}));
}

TEST_F(LifeTimeTest, CancelDisposesAndClearsUnlessAskedToKeep) {
    EXPECT_EQ(RxExtension::Cancel(std::shared_ptr<IDisposable>()), nullptr);

    auto d = Disposal("d");
    // The null result lets a caller clear its own variable in the same statement; passing false
    // returns the handle, though disposed all the same.
    EXPECT_EQ(RxExtension::Cancel(d), nullptr);
    EXPECT_EQ(RxExtension::Cancel(d, false), d);
    EXPECT_EQ(log, (std::vector<std::string>{"d", "d"}));
}

} // namespace
} // namespace rr::framework
