#include "platform/rx/MainThreadDispatcher.h"

#include "platform/rx/Scheduler.h"
#include "tests/support/LogCapture.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace rr::platform::rx {
namespace {

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    void TearDown() override { Scheduler::Reset(); }
};

TEST_F(MainThreadDispatcherTest, WorkerPostRunsOnTheMainThreadInTheNextUpdate) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    int result = 0;
    std::thread worker([&] {
        const int computed = 6 * 7; // the worker's result
        MainThreadDispatcher::Post([&, computed] {
            ranOn = std::this_thread::get_id();
            result = computed;
        });
    });
    worker.join();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1u);
    Scheduler::TickUpdate();
    EXPECT_EQ(result, 42);
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(MainThreadDispatcherTest, ManyWorkersLoseNothing) {
    int total = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&] {
            for (int i = 0; i < 100; ++i)
                MainThreadDispatcher::Post([&] { ++total; });
        });
    }
    for (auto& worker : workers)
        worker.join();
    Scheduler::TickUpdate();
    EXPECT_EQ(total, 400);
}

TEST_F(MainThreadDispatcherTest, PostFromAnActionWaitsForTheFollowingUpdate) {
    std::vector<int> order;
    MainThreadDispatcher::Post([&] {
        order.push_back(1);
        MainThreadDispatcher::Post([&] { order.push_back(2); });
    });
    Scheduler::TickUpdate();
    EXPECT_EQ(order, std::vector<int>{1});
    Scheduler::TickUpdate();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadDispatcherTest, ThrowingActionIsLoggedAndTheRestRun) {
    rr::test::LogCapture log;
    int ran = 0;
    MainThreadDispatcher::Post([] { throw std::runtime_error("posted work failed"); });
    MainThreadDispatcher::Post([&] { ++ran; });
    Scheduler::TickUpdate();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "posted work failed"));
}

TEST_F(MainThreadDispatcherTest, ResetDropsWaitingWork) {
    int ran = 0;
    MainThreadDispatcher::Post([&] { ++ran; });
    Scheduler::Reset();
    Scheduler::TickUpdate();
    EXPECT_EQ(ran, 0);
}

// Owned by a posted action; posts again when it goes, as a remote reload hands its model back to the
// main thread when its last reference is dropped.
struct PostsWhenDropped {
    int* ran;
    ~PostsWhenDropped() {
        int* counter = ran;
        MainThreadDispatcher::Post([counter] { ++*counter; });
    }
};

TEST_F(MainThreadDispatcherTest, DroppingWorkWhoseOwnedStatePostsAgainDoesNotDeadlock) {
    int ran = 0;
    std::shared_ptr<PostsWhenDropped> owned(new PostsWhenDropped{&ran});
    MainThreadDispatcher::Post([owned] { (void)owned; });
    owned.reset();
    Scheduler::Reset(); // drops the action, whose state posts as it goes
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1u);
    Scheduler::TickUpdate();
    EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadDispatcherTest, WorkersMayPostWhileTheMainThreadRunsAndDropsTheQueue) {
    std::atomic<bool> stop{false};
    std::atomic<int> posted{0};
    int ran = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < 3; ++w) {
        workers.emplace_back([&] {
            while (!stop.load()) {
                MainThreadDispatcher::Post([&ran] { ++ran; });
                posted.fetch_add(1);
            }
        });
    }
    for (int i = 0; i < 200; ++i) {
        Scheduler::TickUpdate();
        if (i % 50 == 49) Scheduler::Reset();
    }
    stop.store(true);
    for (auto& worker : workers)
        worker.join();
    Scheduler::Reset();
    Scheduler::TickUpdate();
    EXPECT_LE(ran, posted.load());
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

// A worker (the remote-configuration service's thread) posting its result while the process exits
// and static destructors run: the queue it posts to must still be there.
TEST(MainThreadDispatcherExitTest, AWorkerPostingWhileTheProcessExitsMeetsALiveQueue) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Registered before the queue is first used in this process, so it runs after the queue
            // would have been destroyed, were it an ordinary static.
            std::atexit([] {
                std::thread worker([] {
                    for (int i = 0; i < 64; ++i)
                        MainThreadDispatcher::Post([] {});
                });
                worker.join();
                std::fputs("posted at exit\n", stderr);
            });
            MainThreadDispatcher::Post([] {});
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "posted at exit");
}

} // namespace
} // namespace rr::platform::rx
