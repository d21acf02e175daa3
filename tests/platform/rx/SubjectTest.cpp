/*
 * Pins down how a subject delivers: synchronously inside OnNext, in subscription order, until one
 * terminal event ends it. Many of the tests change the subscriber list while a delivery is
 * running, by disposing, adding, publishing again or destroying the subject, and check who still
 * gets the value in flight. Shared tokens captured by callbacks act as probes, since their use
 * count shows when a callback has been released.
 */
#include "platform/rx/Subject.h"

#include "tests/platform/rx/Recorder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::platform::rx {
namespace {

using test::Recorder;

TEST(Subject, DeliversInSubscriptionOrder) {
    Subject<int> subject;
    std::vector<std::string> seen;
    auto a = subject.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
    auto b = subject.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST(Subject, EndsOnceAndTellsLateSubscribers) {
    Subject<int> completed;
    auto early = Recorder<int>::Make();
    completed.Subscribe(early);
    completed.OnNext(1);
    completed.OnCompleted();
    // The first completion is final: the value 2 and the second completion are both ignored.
    completed.OnNext(2);
    completed.OnCompleted();
    EXPECT_EQ(early->values, std::vector<int>{1});
    EXPECT_EQ(early->completions, 1);
    auto late = Recorder<int>::Make();
    completed.Subscribe(late);
    EXPECT_EQ(late->completions, 1);
    // A late subscriber is told of the end at once and is not kept in the list.
    EXPECT_FALSE(completed.HasObservers());

    Subject<int> failed;
    // Nobody is subscribed yet, so the error has to be remembered for those who come later.
    failed.OnError(std::make_exception_ptr(std::runtime_error("broken")));
    auto afterError = Recorder<int>::Make();
    failed.Subscribe(afterError);
    EXPECT_EQ(afterError->errors, 1);
    EXPECT_EQ(afterError->lastError, "broken");
}

TEST(Subject, ThrowingSubscriberIsLoggedAndOthersStillReceive) {
    rr::test::LogCapture log;
    Subject<int> subject;
    int before = 0;
    int after = 0;
    auto a = subject.Subscribe([&](int v) { before += v; });
    auto bad = subject.Subscribe([](int) { throw std::runtime_error("subscriber broke"); });
    auto b = subject.Subscribe([&](int v) { after += v; });
    subject.OnNext(5);
    // The second round shows that a throwing subscriber stays subscribed: two log entries, and
    // both neighbours reach 5 + 5 = 10.
    subject.OnNext(5);
    EXPECT_EQ(before, 10);
    EXPECT_EQ(after, 10);
    EXPECT_EQ(log.Count(LogLevel::Exception), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "subscriber broke"));
}

TEST(Subject, ErrorWithoutHandlerIsLogged) {
    rr::test::LogCapture log;
    Subject<int> subject;
    // Only a value handler is given, so the error can surface nowhere but in the log.
    auto d = subject.Subscribe([](int) {});
    subject.OnError(std::make_exception_ptr(std::runtime_error("stream failed")));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "stream failed"));
}

TEST(Subject, DisposeInsideOwnCallbackFinishesItAndSkipsLaterDeliveries) {
    Subject<int> subject;
    std::vector<int> seen;
    DisposablePtr self;
    self = subject.Subscribe([&](int v) {
        // The callback must outlive its own disposal until it returns, because the next line still
        // uses its captures.
        self->Dispose();
        seen.push_back(v); // still running after its own disposal
    });
    auto other = Recorder<int>::Make();
    subject.Subscribe(other);
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(other->values, (std::vector<int>{1, 2}));
}

TEST(Subject, DisposingALaterSubscriberSkipsItInTheSameDelivery) {
    Subject<int> subject;
    DisposablePtr second;
    // Captures the variable by reference because the second handle is assigned only afterwards.
    // The first runs before the second, so the recorder is gone by the time its turn comes.
    auto first = subject.Subscribe([&](int) { second->Dispose(); });
    auto recorder = Recorder<int>::Make();
    second = subject.Subscribe(recorder);
    subject.OnNext(1);
    EXPECT_TRUE(recorder->values.empty());
}

TEST(Subject, SubscriberAddedDuringDeliveryGetsTheNextValue) {
    Subject<int> subject;
    auto late = Recorder<int>::Make();
    DisposablePtr lateHandle;
    auto adder = subject.Subscribe([&](int) {
        // The newcomer does not get the value in flight, which is 1. The null check keeps the next
        // delivery from subscribing it twice.
        if (!lateHandle) lateHandle = subject.Subscribe(late);
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(late->values, std::vector<int>{2});
}

TEST(Subject, NestedPublishDeliversDepthFirst) {
    Subject<int> subject;
    std::vector<std::string> seen;
    auto a = subject.Subscribe([&](int v) {
        seen.push_back("a" + std::to_string(v));
        // The nested publish runs through both subscribers before the outer one goes on, so b sees
        // 2 before 1.
        if (v == 1) subject.OnNext(2);
    });
    auto b = subject.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

TEST(Subject, HandlesOutliveTheSubjectAndReleaseObservers) {
    auto token = std::make_shared<int>(0);
    DisposablePtr handle;
    {
        Subject<int> subject;
        handle = subject.Subscribe([token](int) {});
        // One reference is the local variable, the other is the single copy held by the callback.
        EXPECT_EQ(token.use_count(), 2);
    }
    EXPECT_EQ(token.use_count(), 1);
    // The subject is already gone; disposing the handle, even twice, must do nothing.
    handle->Dispose();
    handle->Dispose();
}

TEST(Subject, DisposeReleasesTheCallback) {
    Subject<int> subject;
    auto token = std::make_shared<int>(0);
    auto handle = subject.Subscribe([token](int) {});
    handle->Dispose();
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, DestroyedInsideItsOwnDelivery) {
    auto subject = std::make_unique<Subject<int>>();
    int after = 0;
    // The subject dies while its delivery is on the stack. The value still reaches b, so the loop
    // cannot depend on the Subject object staying alive.
    auto a = subject->Subscribe([&](int) { subject.reset(); });
    auto b = subject->Subscribe([&](int) { ++after; });
    subject->OnNext(1);
    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(after, 1);
}

// Releasing a callback may run code that changes the same subscriber list.
struct DisposeOnDestroy {
    // Points to the handle variable, not to the subscription, because the guard is built before
    // its target exists.
    DisposablePtr* target;
    ~DisposeOnDestroy() {
        // The temporary passed to make_shared is destroyed too, while the target is still null.
        if (*target) (*target)->Dispose();
    }
};

TEST(Subject, ReleasingACallbackThatDisposesAnotherSubscription) {
    for (bool duringDelivery : {false, true}) {
        Subject<int> subject;
        DisposablePtr second;
        auto guard = std::make_shared<DisposeOnDestroy>(DisposeOnDestroy{&second});
        DisposablePtr first = subject.Subscribe([guard, &first, duringDelivery](int) {
            if (duringDelivery) first->Dispose();
        });
        // Leaves the callback as the last owner, so releasing the callback is what runs the
        // destructor.
        guard.reset();
        int secondCalls = 0;
        second = subject.Subscribe([&](int) { ++secondCalls; });
        if (duringDelivery) {
            subject.OnNext(1); // the first disposes itself; releasing it disposes the second
        } else {
            first->Dispose();
        }
        subject.OnNext(2);
        EXPECT_FALSE(subject.HasObservers()) << duringDelivery;
        // During a delivery the first callback is released only after the second has received 1.
        // Outside a delivery it is released at once, so the second gets nothing.
        EXPECT_EQ(secondCalls, duringDelivery ? 1 : 0) << duringDelivery;
    }
}

TEST(Subject, NullObserverIsRejected) {
    Subject<int> subject;
    EXPECT_THROW(subject.Subscribe(ObserverPtr<int>{}), std::invalid_argument);
}

} // namespace
} // namespace rr::platform::rx
