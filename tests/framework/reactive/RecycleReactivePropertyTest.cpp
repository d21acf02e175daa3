/*
 * Pins down the exact order in which a reactive cell notifies its observers, including when they
 * change the cell from inside a callback. LogObserver writes each notification into a log shared
 * by the observers of a test, so one joined string shows both content and order. CellScript runs
 * short text scripts against a cell for the table of ordinary cases. The tests after it use the
 * observers' hooks to subscribe, dispose, set or throw in the middle of a notification, and the
 * last ones cover lifetime, pooling and the library's operators.
 */
#include "framework/reactive/RecycleReactiveProperty.h"

#include "framework/pools/ClassPool.h"
#include "platform/rx/IObserver.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::framework {
namespace {

using platform::rx::DisposablePtr;

// Writes every notification into one shared log, "a1" for a value, "a!" for a completion, so the
// order across observers shows.
class LogObserver final : public platform::rx::IObserver<int> {
public:
    // The log is held by reference and must outlive the observer.
    LogObserver(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void OnNext(const int& value) override {
        // The entry is written before the hook runs, so whatever the hook sets off appears after
        // its cause in the log.
        log_.push_back(name_ + std::to_string(value));
        if (onNext) onNext(value);
    }
    void OnError(std::exception_ptr) override { log_.push_back(name_ + "?"); }
    void OnCompleted() override {
        log_.push_back(name_ + "!");
        if (onCompleted) onCompleted();
    }

    // Optional hooks, run inside the notification. They often capture a test's locals by
    // reference, so they must be cleared before an observer is used beyond those locals.
    std::function<void(int)> onNext;
    std::function<void()> onCompleted;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

std::string Join(const std::vector<std::string>& log) {
    std::string text;
    for (const auto& entry : log)
        text += (text.empty() ? "" : " ") + entry;
    return text;
}

// Runs a script of "sub a" (subscribe observer a; handles are numbered a0, a1, ... per observer),
// "set 5", "dispose a0" and "release" on one cell.
class CellScript {
public:
    std::string Run(const std::vector<std::string>& script) {
        for (const auto& line : script) {
            std::istringstream words(line);
            std::string op, arg;
            words >> op >> arg;
            if (op == "sub") {
                auto& observer = observers_[arg];
                // One observer per name: a second "sub a" subscribes the same object again, which
                // is what the cases about a repeated observer need.
                if (!observer) observer = std::make_shared<LogObserver>(arg, log_);
                handles_[arg].push_back(cell.Subscribe(observer));
            } else if (op == "set") {
                cell.SetValue(std::stoi(arg));
            } else if (op == "dispose") {
                // "a0" is split into the observer "a" and the index 0, so names in a script have
                // to be one character long. An index without a subscription makes at() throw.
                handles_[arg.substr(0, 1)].at(std::stoul(arg.substr(1)))->Dispose();
            } else if (op == "release") {
                cell.Release();
            } else {
                ADD_FAILURE() << "bad script line " << line;
            }
        }
        return Join(log_);
    }

    // Public so that a test can read the state left after the script. Being declared first, it is
    // destroyed after the handles and observers.
    RecycleReactiveProperty<int> cell;

private:
    std::vector<std::string> log_;
    std::map<std::string, std::shared_ptr<LogObserver>> observers_;
    std::map<std::string, std::vector<DisposablePtr>> handles_;
};

TEST(RecycleReactivePropertyTest, ScriptsDeliverInTableOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> script;
        std::string log;
        bool hasValue;
        int value;
    };
    // Delivery follows slot order, not age. With a, b and c in slots 0, 1 and 2, disposing a and
    // then b frees 0 and then 1; d takes 1, the slot freed last, and e takes 0, so a set reads "e1
    // d1 c1". An observer subscribed twice holds one slot and gets each value once, yet either of
    // its handles can still complete it.
    const Case cases[] = {
        {"empty cell delivers nothing", {"sub a"}, "", false, 0},
        {"first set delivers once", {"sub a", "set 1"}, "a1", true, 1},
        {"held value replays, then every set", {"set 1", "sub a", "set 2"}, "a1 a2", true, 2},
        {"an equal value notifies again", {"sub a", "set 5", "set 5"}, "a5 a5", true, 5},
        {"dispose completes and removes once",
         {"sub a", "sub b", "set 1", "dispose a0", "set 2", "dispose a0"},
         "a1 b1 a! b2",
         true,
         2},
        {"release completes everyone once, handles go quiet",
         {"sub a", "sub b", "set 1", "release", "dispose a0", "dispose b0"},
         "a1 b1 a! b!",
         false,
         0},
        {"after release a new subscriber waits for the next set",
         {"sub a", "set 1", "release", "sub c", "set 3"},
         "a1 a! c3",
         true,
         3},
        {"release with no observers only clears", {"set 4", "release", "release"}, "", false, 0},
        {"a new observer takes the most recently removed slot",
         {"sub a", "sub b", "sub c", "dispose a0", "dispose b0", "sub d", "sub e", "set 1"},
         "a! b! e1 d1 c1",
         true,
         1},
        {"without free slots new observers go last",
         {"sub a", "sub b", "dispose a0", "sub c", "sub d", "set 1"},
         "a! c1 b1 d1",
         true,
         1},
        {"release restarts the order",
         {"sub a", "sub b", "sub c", "dispose a0", "release", "sub d", "sub e", "set 1"},
         "a! b! c! d1 e1",
         true,
         1},
        {"one observer twice: one entry, each handle completes it",
         {"sub a", "sub b", "sub a", "set 1", "dispose a0", "set 2", "dispose a1"},
         "a1 b1 a! b2 a!",
         true,
         2},
        {"release detaches only the handle in the table",
         {"sub a", "sub a", "release", "dispose a1", "dispose a0"},
         "a! a!",
         false,
         0},
    };
    for (const auto& c : cases) {
        // A new script per case, since both the log and the order of free slots would otherwise
        // carry over.
        CellScript script;
        // The flag is checked besides the value because a cleared cell also reads 0, which alone
        // would look like a stored 0.
        EXPECT_EQ(script.Run(c.script), c.log) << c.what;
        EXPECT_EQ(script.cell.HasValue(), c.hasValue) << c.what;
        EXPECT_EQ(script.cell.Value(), c.value) << c.what;
    }
}

TEST(RecycleReactivePropertyTest, ReplaysBeforeSubscribeReturnsAndAfterRegistering) {
    RecycleReactiveProperty<int> cell;
    std::vector<std::string> log;
    cell.SetValue(1);
    auto a = std::make_shared<LogObserver>("a", log);
    // A set made during the replay reaches the new observer too: it is registered first.
    a->onNext = [&](int value) {
        if (value == 1) cell.SetValue(2);
    };
    // The replay of 1 triggers the nested set, and 2 arrives while Subscribe is still running.
    // Callers must therefore expect callbacks before they hold the handle. The hook's test for 1
    // keeps it from setting again on 2.
    auto handle = cell.Subscribe(a);
    log.push_back("returned");
    EXPECT_EQ(Join(log), "a1 a2 returned");
    EXPECT_TRUE(handle);
}

TEST(RecycleReactivePropertyTest, WalksStaySoundWhenObserversChangeTheTable) {
    std::vector<std::string> log;
    auto a = std::make_shared<LogObserver>("a", log);
    auto b = std::make_shared<LogObserver>("b", log);
    auto c = std::make_shared<LogObserver>("c", log);
    {
        // a removes b before b is reached and adds c, which gets its replay but not this walk.
        RecycleReactiveProperty<int> cell;
        DisposablePtr hb, hc;
        cell.Subscribe(a);
        hb = cell.Subscribe(b);
        bool first = true;
        a->onNext = [&](int) {
            // The hook acts on the first value only; on the second set b is already gone and c is
            // subscribed.
            if (!first) return;
            first = false;
            hb->Dispose();
            // The value is stored before the walk begins, so c is replayed 1 at once. By the reuse
            // rule c takes the slot b has just left, which lies ahead of the walk; it must still
            // be passed over, or "c1" would appear twice.
            hc = cell.Subscribe(c);
        };
        cell.SetValue(1);
        cell.SetValue(2);
        EXPECT_EQ(Join(log), "a1 b! c1 a2 c2");
    }
    log.clear();
    // The hook refers to locals of the block that has just ended, and a is used again below.
    a->onNext = nullptr;
    {
        // An observer disposing its own handle while Release completes it is completed once.
        RecycleReactiveProperty<int> cell;
        DisposablePtr ha = cell.Subscribe(a);
        cell.Subscribe(b);
        // The dispose arrives while a is already being completed. If the handle were still live,
        // it would complete a a second time and run this hook again.
        a->onCompleted = [&] { ha->Dispose(); };
        cell.Release();
        EXPECT_EQ(Join(log), "a! b!");
        // Cleared while the handle it refers to still exists.
        a->onCompleted = nullptr;
    }
}

TEST(RecycleReactivePropertyTest, ASubscriptionMadeWhileTheCellIsReleasedOutlivesTheRelease) {
    // b subscribes while a is being completed: a newcomer (c), and a itself once more.
    struct Case {
        const char* what;
        bool again;
        const char* log;
    };
    const Case cases[] = {
        {"a new observer", false, "a! b! c5"},
        {"the completed observer again", true, "a! b! a5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        auto a = std::make_shared<LogObserver>("a", log);
        auto b = std::make_shared<LogObserver>("b", log);
        auto newcomer = std::make_shared<LogObserver>("c", log);
        RecycleReactiveProperty<int> cell;
        cell.SetValue(1);
        cell.Subscribe(a);
        cell.Subscribe(b);
        // Drops the two replays of 1, so the log starts with the release.
        log.clear();
        DisposablePtr late;
        a->onCompleted = [&] {
            // The check lets the hook subscribe once. It matters when a is its own newcomer:
            // disposing the late handle completes a again and runs this hook a second time.
            if (!late) late = cell.Subscribe(c.again ? a : newcomer);
        };
        // Nothing is replayed to the late subscriber, so the old value is forgotten before
        // observers are completed. The newcomer is not completed by this release either; its first
        // entry is the 5 set afterwards.
        cell.Release();
        EXPECT_FALSE(cell.HasValue());
        cell.SetValue(5);
        EXPECT_EQ(Join(log), c.log);
        // The late handle ends it like any other.
        log.clear();
        late->Dispose();
        EXPECT_EQ(Join(log), c.again ? "a!" : "c!");
    }
}

TEST(RecycleReactivePropertyTest, ObserverFailurePropagatesAndLeavesTheCellConsistent) {
    RecycleReactiveProperty<int> cell;
    std::vector<std::string> log;
    auto a = std::make_shared<LogObserver>("a", log);
    auto b = std::make_shared<LogObserver>("b", log);
    cell.Subscribe(a);
    cell.Subscribe(b);
    a->onNext = [](int value) {
        if (value == 1) throw std::runtime_error("observer failed");
    };
    // The exception leaves SetValue and ends the walk, so b does not get 1. The value was stored
    // before the first call and stays.
    EXPECT_THROW(cell.SetValue(1), std::runtime_error);
    EXPECT_TRUE(cell.HasValue());
    EXPECT_EQ(cell.Value(), 1);
    // Both observers are still subscribed, and the walk cut short does not hold up the next one.
    cell.SetValue(2);
    EXPECT_EQ(Join(log), "a1 a2 b2");
}

TEST(RecycleReactivePropertyTest, HandleDisposedAfterTheCellIsGoneOnlyCompletes) {
    std::vector<std::string> log;
    auto a = std::make_shared<LogObserver>("a", log);
    DisposablePtr handle;
    {
        RecycleReactiveProperty<int> cell;
        handle = cell.Subscribe(a);
    }
    // The handle outlives the cell and must not reach back into its table. The log shows one
    // completion in total, counting the cell's destruction and this call together.
    handle->Dispose();
    EXPECT_EQ(Join(log), "a!");
}

// No default member values: plain default initialization would leave the fields undefined, so
// reading zeros after Release shows that the value is properly reset.
struct Record {
    int count;
    float amount;
    bool flag;
};

TEST(RecycleReactivePropertyTest, ReleaseForgetsARecordToAllZero) {
    RecycleReactiveProperty<Record> cell;
    cell.SetValue({3, 1.5f, true});
    cell.Release();
    EXPECT_EQ(cell.Value().count, 0);
    EXPECT_EQ(cell.Value().amount, 0.0f);
    EXPECT_FALSE(cell.Value().flag);
}

TEST(RecycleReactivePropertyTest, MakeDespawnCompletesAndPoolsTheCellEmpty) {
    struct Tag {};
    using Cell = RecycleReactiveProperty<std::shared_ptr<Tag>>;
    auto cell = ClassPool::Spawn<Cell>();
    int completed = 0;
    // The returned handle is dropped, yet the completion is still counted below: letting go of a
    // handle does not end the subscription.
    cell->Subscribe([](const std::shared_ptr<Tag>&) {}, [](std::exception_ptr) {}, [&] { ++completed; });
    cell->SetValue(std::make_shared<Tag>());
    // Kept only to compare addresses with the next spawn.
    Cell* before = cell.get();
    cell->MakeDespawn();
    cell.reset();
    EXPECT_EQ(completed, 1);

    auto again = ClassPool::Spawn<Cell>();
    // The same object comes back from the pool, so anything left in it would reach its next user.
    // A kept Tag would stay alive and be replayed to the first new subscriber.
    EXPECT_EQ(again.get(), before);
    EXPECT_FALSE(again->HasValue());
    EXPECT_EQ(again->Value(), nullptr);
}

TEST(RecycleReactivePropertyTest, LibraryOperatorsApplyToTheCell) {
    auto cell = std::make_shared<RecycleReactiveProperty<int>>();
    std::vector<int> seen;
    auto handle = cell->Where([](int v) { return v % 2 == 0; }).Subscribe([&](int v) { seen.push_back(v); });
    for (int v : {1, 2, 3, 4})
        cell->SetValue(v);
    // Disposing the handle of the filtered stream has to cut the link to the cell as well. The 6
    // that follows is even and would pass the filter, so its absence comes from the dispose.
    handle->Dispose();
    cell->SetValue(6);
    EXPECT_EQ(seen, (std::vector<int>{2, 4}));
}

} // namespace
} // namespace rr::framework
