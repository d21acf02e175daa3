/*
 * Pins down what may be relied on when subscriptions are released: an action runs at most once,
 * and a container that has already been disposed disposes whatever it is handed instead of keeping
 * it. The actions write to a counter or a log, so the tests see both how often and in which order
 * they ran.
 */
#include "platform/rx/Disposable.h"

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/SerialDisposable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::platform::rx {
namespace {

TEST(Disposable, CreateRunsItsActionOnce) {
    int runs = 0;
    auto d = Disposable::Create([&] { ++runs; });
    d->Dispose();
    d->Dispose();
    EXPECT_EQ(runs, 1);
    // The empty disposable is one shared instance, and disposing it, or one made from a null
    // action, does nothing.
    EXPECT_EQ(Disposable::Empty(), Disposable::Empty());
    Disposable::Empty()->Dispose();
    Disposable::Create(nullptr)->Dispose();
}

TEST(CompositeDisposable, DisposesAllInOrderOnceAndLaterAdditionsAtOnce) {
    std::vector<std::string> log;
    CompositeDisposable set;
    set.Add(Disposable::Create([&] { log.push_back("a"); }));
    set.Add(Disposable::Create([&] { log.push_back("b"); }));
    set.Add(nullptr);
    // The null was ignored, so only the two real entries count.
    EXPECT_EQ(set.Count(), 2u);
    set.Dispose();
    set.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    set.Add(Disposable::Create([&] { log.push_back("late"); }));
    EXPECT_EQ(log.back(), "late");
    EXPECT_EQ(set.Count(), 0u);
}

TEST(CompositeDisposable, ClearAndRemoveKeepTheSetUsable) {
    int runs = 0;
    CompositeDisposable set;
    auto kept = Disposable::Create([&] { ++runs; });
    set.Add(kept);
    // Remove also disposes the entry, which is the first of the two runs counted below; Clear
    // causes the second.
    EXPECT_TRUE(set.Remove(kept));
    EXPECT_FALSE(set.Remove(kept));
    set.Add(Disposable::Create([&] { ++runs; }));
    set.Clear();
    EXPECT_FALSE(set.IsDisposed());
    set.Add(Disposable::Create([&] { ++runs; }));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(set.Count(), 1u);
}

TEST(CompositeDisposable, DisposalThatAddsToTheSet) {
    CompositeDisposable set;
    int runs = 0;
    // The entry adds another one while the set is being disposed; the newcomer must be disposed
    // too, not left behind.
    set.Add(Disposable::Create([&] { set.Add(Disposable::Create([&] { ++runs; })); }));
    set.Dispose();
    EXPECT_EQ(runs, 1);
}

TEST(SerialDisposable, ReplacingDisposesThePrevious) {
    std::vector<std::string> log;
    SerialDisposable serial;
    serial.SetDisposable(Disposable::Create([&] { log.push_back("first"); }));
    serial.SetDisposable(Disposable::Create([&] { log.push_back("second"); }));
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    serial.Dispose();
    // The holder is disposed by now, so "third" runs on arrival.
    serial.SetDisposable(Disposable::Create([&] { log.push_back("third"); }));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
}

} // namespace
} // namespace rr::platform::rx
