#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace rr::platform {

// One background thread running posted jobs one at a time, in the order posted. A job that throws
// is logged under the worker's name and the next one still runs. The thread starts with the first
// job; destruction runs what is queued, then joins.
class WorkerThread {
public:
    explicit WorkerThread(std::string name);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Any thread.
    void Post(std::function<void()> job);
    // Blocks until every job posted before the call has run; never call it from a job.
    void WaitIdle();

private:
    void Run();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool running_ = false; // a job is executing
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace rr::platform
