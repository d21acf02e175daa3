#pragma once

#include "platform/io/HttpMessage.h"

#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace rr::services {

// A post's outcome: the server's answer and its body text.
struct PostResult {
    platform::HttpResponse response;
    std::string body;
};

// The queue file's record: the request bodies in the order they were queued.
struct SchedulerData {
    std::vector<std::string> contents;
};

// A persistent request queue over one file in the data folder. Queue operations run on the
// purchase-report worker, one at a time (the mutex is the queue's single permit), so queue changes
// and file writes of one queue never overlap. Each file belongs to one scheduler.
class RequestScheduler final : public std::enable_shared_from_this<RequestScheduler> {
public:
    // Loads (or creates) the file; main thread.
    static std::shared_ptr<RequestScheduler> Create(const std::string& saveFileName);

    // Queues the body, posts it and removes it on a 2xx answer. A request that fails (no
    // connection, time-out) is logged and passed on through the future; the body stays queued.
    std::future<PostResult> ScheduleAsync(std::string content);
    void Execute();
    // Posts every queued body once, in order; the first failure ends the pass.
    std::future<void> ExecuteAsync();

    void Save();
    void Load();

    std::vector<std::string> Contents() const;
    const std::filesystem::path& SavePath() const { return _savePath; }

private:
    explicit RequestScheduler(const std::string& saveFileName);
    // Callers hold _semaphore.
    void SaveLocked();
    bool RemoveFirst(const std::string& body);

    SchedulerData _data;
    mutable std::mutex _semaphore;
    std::filesystem::path _savePath;
};

} // namespace rr::services
