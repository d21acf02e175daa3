/*
 * Exercises the shared message bus, where the type of a published record selects its subscribers
 * and delivery happens inside the Publish call, with no tick needed. Callbacks append to local
 * logs or counters, so the expected lists show the exact order, including publishes made from
 * within a callback. All tests use the same default bus, which makes the reset between them
 * necessary.
 */
#include "platform/rx/MessageBroker.h"

#include "platform/rx/Scheduler.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::platform::rx {
namespace {

struct LevelComplete {
    int level = 0;
};
struct PlayerDied {};

class MessageBrokerTest : public ::testing::Test {
protected:
    // Subscribers capture locals of the test body by reference. Dropping them here keeps a later
    // test's message from reaching a callback whose locals are gone.
    void TearDown() override { Scheduler::Reset(); }
    MessageBroker& bus = MessageBroker::Default();
};

TEST_F(MessageBrokerTest, DeliversByRecordTypeInSubscriptionOrder) {
    std::vector<std::string> seen;
    auto a = bus.Receive<LevelComplete>().Subscribe(
        [&](const LevelComplete& m) { seen.push_back("a" + std::to_string(m.level)); });
    auto died = bus.Receive<PlayerDied>().Subscribe([&] { seen.push_back("died"); });
    auto b = bus.Receive<LevelComplete>().Subscribe(
        [&](const LevelComplete& m) { seen.push_back("b" + std::to_string(m.level)); });
    bus.Publish(LevelComplete{3});
    bus.Publish(PlayerDied{});
    // "died" comes last although it was subscribed between the other two: order of subscription
    // counts only within one record type.
    EXPECT_EQ(seen, (std::vector<std::string>{"a3", "b3", "died"}));
}

TEST_F(MessageBrokerTest, PublishWithoutSubscribersDoesNothing) {
    bus.Publish(PlayerDied{});
    const LevelComplete message{1};
    bus.Publish(message);
}

TEST_F(MessageBrokerTest, NestedPublishOfTheSameAndAnotherType) {
    std::vector<std::string> seen;
    auto first = bus.Receive<LevelComplete>().Subscribe([&](const LevelComplete& m) {
        seen.push_back("first" + std::to_string(m.level));
        if (m.level == 1) {
            // Nested publishes finish before the outer one goes on. Level 1 gives "first1", then
            // "died", then the whole of level 2 ("first2", "second2"), and only then does the
            // outer delivery reach "second1". The level check ends the recursion.
            bus.Publish(PlayerDied{});
            bus.Publish(LevelComplete{2});
        }
    });
    auto died = bus.Receive<PlayerDied>().Subscribe([&] { seen.push_back("died"); });
    auto second = bus.Receive<LevelComplete>().Subscribe(
        [&](const LevelComplete& m) { seen.push_back("second" + std::to_string(m.level)); });
    bus.Publish(LevelComplete{1});
    EXPECT_EQ(seen, (std::vector<std::string>{"first1", "died", "first2", "second2", "second1"}));
}

TEST_F(MessageBrokerTest, DisposeInsideOwnCallback) {
    int calls = 0;
    int others = 0;
    DisposablePtr self;
    // The callback reads the handle by reference. That works because it first runs on Publish,
    // after the assignment is done.
    self = bus.Receive<PlayerDied>().Subscribe([&] {
        ++calls;
        self->Dispose();
        bus.Publish(PlayerDied{}); // must not reach this subscriber again
    });
    auto other = bus.Receive<PlayerDied>().Subscribe([&] { ++others; });
    bus.Publish(PlayerDied{});
    bus.Publish(PlayerDied{});
    EXPECT_EQ(calls, 1);
    // The first publish, the one nested in it and the second publish each reach the other
    // subscriber.
    EXPECT_EQ(others, 3);
}

TEST_F(MessageBrokerTest, ThrowingSubscriberDoesNotStopDelivery) {
    rr::test::LogCapture log;
    int received = 0;
    // Subscribed first, so its exception is raised before the good subscriber's turn in each
    // delivery.
    auto bad = bus.Receive<PlayerDied>().Subscribe([] { throw std::runtime_error("handler failed"); });
    auto good = bus.Receive<PlayerDied>().Subscribe([&] { ++received; });
    bus.Publish(PlayerDied{});
    bus.Publish(PlayerDied{});
    EXPECT_EQ(received, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "handler failed"));
}

TEST_F(MessageBrokerTest, ResetDropsSubscriptionsButKeepsStreamsUsable) {
    int before = 0;
    int after = 0;
    // The stream is kept across the reset: its old subscription is gone, but subscribing to it
    // again must work.
    auto stream = bus.Receive<PlayerDied>();
    auto old = stream.Subscribe([&] { ++before; });
    Scheduler::Reset();
    bus.Publish(PlayerDied{});
    auto fresh = stream.Subscribe([&] { ++after; });
    bus.Publish(PlayerDied{});
    old->Dispose();
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);
}

TEST_F(MessageBrokerTest, OperatorsApplyToReceivedStreams) {
    std::vector<int> levels;
    auto d = bus.Receive<LevelComplete>()
                 .Where([](const LevelComplete& m) { return m.level > 1; })
                 .Select([](const LevelComplete& m) { return m.level; })
                 .Subscribe([&](int level) { levels.push_back(level); });
    for (int level : {1, 2, 3})
        bus.Publish(LevelComplete{level});
    EXPECT_EQ(levels, (std::vector<int>{2, 3}));
}

} // namespace
} // namespace rr::platform::rx
