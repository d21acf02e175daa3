/*
 * Checks a port value that stores what is published on it, notifies its own subscribers, and
 * passes the value on to connected writers. A publish goes depth first: own subscribers, then each
 * writer with everything behind it, and finally the change signal. Cleaning up travels the same
 * connections but leaves them in place. The later tests alter the set of writers during a walk, or
 * join them in a loop, to pin down how a walk copes.
 */
#include "framework/nodes/GamePortValue.h"

#include "framework/context/EntityContext.h"
#include "framework/nodes/TypeDataBrodcaster.h"
#include "tests/support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rr::framework {
namespace {

struct Hit {
    int value = 0;
};

// Writes one line per arrival of a Hit and per change signal into a shared journal.
void Follow(GamePortValue& port, const std::string& label, std::vector<std::string>& journal,
            std::vector<platform::rx::DisposablePtr>& keep) {
    // The label is copied into the callback, but the journal is held by reference and must outlive
    // every publish. The handles go into the caller's list so that the subscriptions last as long
    // as it does.
    keep.push_back(port.Receive<Hit>().Subscribe(
        [&journal, label](const Hit& h) { journal.push_back(label + " got " + std::to_string(h.value)); }));
    keep.push_back(
        port.PortValueChanged().Subscribe([&journal, label] { journal.push_back(label + " changed"); }));
}

TEST(GamePortValueTest, PublishWithoutWritersStoresNotifiesAndSignalsOnce) {
    GamePortValue port;
    std::vector<std::string> journal;
    std::vector<platform::rx::DisposablePtr> keep;
    Follow(port, "a", journal, keep);

    port.Publish(Hit{4});

    // The value arrives before the change signal, so a listener to the signal can already read the
    // new value.
    EXPECT_EQ(journal, (std::vector<std::string>{"a got 4", "a changed"}));
    EXPECT_EQ(port.Get<Hit>().value, 4);

    // A late subscriber gets the value at once; the change signal does not replay.
    std::vector<std::string> late;
    Follow(port, "late", late, keep);
    EXPECT_EQ(late, (std::vector<std::string>{"late got 4"}));
}

TEST(GamePortValueTest, APublishSpreadsDepthFirstThroughConnectedWriters) {
    auto source = std::make_shared<GamePortValue>();
    auto first = std::make_shared<GamePortValue>();
    auto firstOwn = std::make_shared<GamePortValue>();
    auto second = std::make_shared<GamePortValue>();
    source->ConnectToPort("source");
    std::vector<std::string> journal;
    std::vector<platform::rx::DisposablePtr> keep;
    Follow(*source, "source", journal, keep);
    Follow(*first, "first", journal, keep);
    Follow(*firstOwn, "firstOwn", journal, keep);
    Follow(*second, "second", journal, keep);
    source->Connect(first);
    // Hangs a port behind the first writer, so the journal can tell depth first from breadth
    // first: firstOwn has to come before second.
    first->Connect(firstOwn);
    source->Connect(second);

    source->Publish(Hit{1});

    // Each port signals its change only after all writers behind it have finished, so the signals
    // close in reverse like nested brackets and the source comes last.
    EXPECT_EQ(journal, (std::vector<std::string>{"source got 1", "first got 1", "firstOwn got 1",
                                                 "firstOwn changed", "first changed", "second got 1",
                                                 "second changed", "source changed"}));
}

TEST(GamePortValueTest, PublishingNoneStoresNone) {
    GamePortValue port;
    auto context = std::make_shared<EntityContext>();
    // The type is named so that the value is filed under the interface; a deduced type would use
    // the concrete class as key.
    port.Publish<std::shared_ptr<IContext>>(context);
    int arrivals = 0;
    auto sub = port.Receive<std::shared_ptr<IContext>>().Subscribe([&] { ++arrivals; });
    port.Publish<std::shared_ptr<IContext>>(nullptr);
    // One arrival is the stored context replayed on subscribing, the other is the null, which is
    // delivered like any other value.
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(port.Get<std::shared_ptr<IContext>>(), nullptr);
}

// Counts the clean-ups that reach it.
class CountingWriter final : public IContextWriter {
public:
    // Only calls are counted; the type and the pointer to the value are ignored.
    void PublishValue(const ContextType&, const void*) override { ++publishes; }
    void CleanUp() override { ++cleanUps; }
    int publishes = 0;
    int cleanUps = 0;
};

TEST(GamePortValueTest, CleanUpCompletesSubscribersAndReachesWritersReleaseTwice) {
    GamePortValue port;
    auto writer = std::make_shared<CountingWriter>();
    port.Connect(writer);
    int completions = 0;
    auto sub =
        port.Receive<Hit>().Subscribe([](const Hit&) {}, [](std::exception_ptr) {}, [&] { ++completions; });
    port.Publish(Hit{9});

    port.CleanUp();
    EXPECT_EQ(port.Get<Hit>().value, 0);
    EXPECT_EQ(completions, 1);
    // A plain clean-up reaches the writer once. Release and Dispose below each reach it twice, so
    // the count goes from 1 to 3 and then to 5.
    EXPECT_EQ(writer->cleanUps, 1);

    port.Release();
    EXPECT_EQ(writer->cleanUps, 3);
    port.Dispose();
    EXPECT_EQ(writer->cleanUps, 5);
    // Still connected after all that.
    port.Publish(Hit{1});
    // The 9 before the clean-up and the 1 after it: the writer was never disconnected, so it
    // receives both.
    EXPECT_EQ(writer->publishes, 2);
}

TEST(GamePortValueTest, ConnectToPortTwiceOnlyRenames) {
    GamePortValue port;
    port.ConnectToPort("a");
    port.Publish(Hit{3});
    // Only the name changes; the stored 3 has to survive the second call.
    port.ConnectToPort("b");
    EXPECT_EQ(port.ItemName(), "b");
    EXPECT_EQ(port.Get<Hit>().value, 3);
}

TEST(GamePortValueTest, AWriterCycleIsCutWithAnError) {
    test::LogCapture log;
    auto a = std::make_shared<GamePortValue>();
    auto b = std::make_shared<GamePortValue>();
    a->ConnectToPort("a");
    b->ConnectToPort("b");
    a->Connect(b);
    // Closes the loop, so a publish on either port comes back to where it started.
    b->Connect(a);
    int aArrivals = 0, bArrivals = 0;
    auto sa = a->Receive<Hit>().Subscribe([&] { ++aArrivals; });
    auto sb = b->Receive<Hit>().Subscribe([&] { ++bArrivals; });

    a->Publish(Hit{1});
    // The walk goes from a to b and is cut on returning to a, so each port receives the value once
    // and an error is logged.
    EXPECT_EQ(aArrivals, 1);
    EXPECT_EQ(bArrivals, 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Writer cycle"));

    // Emptied so that the next check can only be met by the clean-up walk, which must detect the
    // loop as well.
    log.Clear();
    a->CleanUp();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Writer cycle"));
}

TEST(GamePortValueTest, AWriterConnectedDuringTheWalkReceivesTheSamePublish) {
    auto port = std::make_shared<GamePortValue>();
    auto late = std::make_shared<CountingWriter>();
    auto first = std::make_shared<GamePortValue>();
    // Runs while the port is partway through its writers and adds another behind the current one.
    auto sub = first->Receive<Hit>().Subscribe([&] { port->Connect(late); });
    port->Connect(first);
    port->Publish(Hit{1});
    // The walk picks up the writer added on the way, and reaches it once.
    EXPECT_EQ(late->publishes, 1);
}

// Writes its name into a journal on each call, then runs its hook.
class JournalWriter final : public IContextWriter {
public:
    JournalWriter(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}
    void PublishValue(const ContextType&, const void*) override { Called(); }
    void CleanUp() override { Called(); }
    // Runs at most once, since Called empties it first.
    std::function<void()> hook;

private:
    void Called() {
        // Written before the hook runs, so a writer that disconnects itself still appears in the
        // journal.
        journal_.push_back(name_);
        // Taking the hook out before calling it means the second walk makes no further change to
        // the writers.
        if (auto once = std::exchange(hook, nullptr)) once();
    }
    std::string name_;
    std::vector<std::string>& journal_;
};

TEST(GamePortValueTest, AWriterDisconnectedDuringTheWalkLeavesTheNextOnesReached) {
    // The cases differ in which walk is used and in who leaves: the writer being called, or one
    // still ahead of it.
    struct Case {
        const char* what;
        bool cleanUp;
        bool itself; // else the first writer disconnects the second one, which it has not reached
    };
    const Case cases[] = {
        {"publish, a writer disconnects itself", false, true},
        {"clean-up, a writer disconnects itself", true, true},
        {"publish, a later writer is disconnected", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> journal;
        TypeDataBrodcaster broadcaster;
        auto a = std::make_shared<JournalWriter>("a", journal);
        auto b = std::make_shared<JournalWriter>("b", journal);
        auto d = std::make_shared<JournalWriter>("d", journal);
        for (const auto& writer : {a, b, d})
            broadcaster.Connect(writer);
        // The writer to be removed, in either case by the hook of the first one.
        auto& leaving = c.itself ? *a : *b;
        a->hook = [&] { broadcaster.Disconnect(leaving); };
        auto walk = [&] {
            if (c.cleanUp)
                broadcaster.CleanUp();
            else
                broadcaster.Publish(Hit{1});
        };
        walk();
        // When a removes itself, b moves up into its place, and the walk must not step over it:
        // all three are reached. When a removes b, b has not been called yet and must be left out.
        EXPECT_EQ(journal, c.itself ? (std::vector<std::string>{"a", "b", "d"})
                                    : (std::vector<std::string>{"a", "d"}));
        EXPECT_EQ(broadcaster.WriterCount(), 2u);
        // The second walk runs with the hook spent, so it shows the settled list of two writers.
        journal.clear();
        walk();
        EXPECT_EQ(journal,
                  c.itself ? (std::vector<std::string>{"b", "d"}) : (std::vector<std::string>{"a", "d"}));
    }
}

} // namespace
} // namespace rr::framework
