#include "platform/rx/MainThreadDispatcher.h"

#include "platform/rx/Scheduler.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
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

} // namespace
} // namespace rr::platform::rx
