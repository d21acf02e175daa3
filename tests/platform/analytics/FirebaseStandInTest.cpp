#include "platform/analytics/AnalyticsSdks.h"
#include "platform/core/WorkerThread.h"

#include "tests/support/DataFolderFixture.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace rr::platform {
namespace {

using test::DataFolderFixture;
using AnalyticsStandInTest = DataFolderFixture;

TEST_F(AnalyticsStandInTest, AWorkerRunsJobsInOrderAndOutlivesAThrowingOne) {
    // Declared outside the block, because the worker's destructor still runs a job that writes to
    // it.
    std::vector<int> order;
    {
        WorkerThread worker("test worker");
        worker.Post([&] { order.push_back(1); });
        worker.Post([] { throw std::runtime_error("job failed"); });
        worker.Post([&] { order.push_back(2); });
        worker.WaitIdle();
        EXPECT_EQ(order, (std::vector<int>{1, 2}));
        // Posted without waiting: leaving the block must finish this job before the thread ends.
        worker.Post([&] { order.push_back(3); });
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3})) << "destruction runs what was queued";
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "job failed"));
}

TEST_F(AnalyticsStandInTest, HeldDependencyChecksAnswerOnTheStandInsThreadWhenReleased) {
    auto sdks = AnalyticsSdks::Record();
    std::mutex mutex;
    std::vector<std::string> answers;
    std::thread::id answeredOn;
    const auto record = [&](const DependencyCheckResult& r) {
        std::lock_guard lock(mutex);
        answers.push_back(r.status ? std::string(DependencyStatusName(*r.status)) : "error: " + r.error);
        answeredOn = std::this_thread::get_id();
    };
    sdks.firebase->HoldChecks(true);
    sdks.firebase->CheckAndFixDependenciesAsync(record);
    // Changed between the two held checks. The first was requested earlier, yet both must report
    // "offline".
    sdks.firebase->SetCheckResult({std::nullopt, "offline"});
    sdks.firebase->CheckAndFixDependenciesAsync(record);
    sdks.firebase->WaitIdle();
    {
        // The lock has its own block: if it were still held during the later `WaitIdle`, `record`
        // would block on the mutex and the wait would never end.
        std::lock_guard lock(mutex);
        EXPECT_TRUE(answers.empty());
    }
    sdks.firebase->ReleaseChecks();
    sdks.firebase->WaitIdle();
    std::lock_guard lock(mutex);
    // Each held check answers with the outcome scripted when it was released.
    EXPECT_EQ(answers, (std::vector<std::string>{"error: offline", "error: offline"}));
    EXPECT_NE(answeredOn, std::this_thread::get_id());
}

TEST_F(AnalyticsStandInTest, TheFileStandInAppendsWholeLinesFromAnyThread) {
    JsonLinesFileSink sink("test");
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&sink, t] {
            for (int i = 0; i < 50; ++i)
                sink.Write(OrderedJson{{"writer", t}, {"line", i}});
        });
    for (auto& w : writers)
        w.join();
    // Opened after all writers are joined. Four writers of 50 lines give 200, and parsing each
    // line shows that no two writes were mixed.
    std::ifstream in(JsonLinesFileSink::PathFor("test"));
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines)
        EXPECT_TRUE(JsonUtil::Parse(line).has_value()) << line;
    EXPECT_EQ(lines, 200);
}

} // namespace
} // namespace rr::platform
