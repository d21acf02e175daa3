#pragma once

#include "platform/core/WorkerThread.h"
#include "services/purchases/RequestScheduler.h"

#include <chrono>
#include <future>
#include <memory>
#include <string>

namespace rr::services {

// The HTTP side of the purchase reports: posts to the report server and the queue over "POST.sch".
// Requests run on the purchase-report worker, never on the main thread; every failure is logged
// there.
class Client {
public:
    static constexpr std::chrono::milliseconds kConnectTimeout{5000};
    // The whole exchange, a slow server included.
    static constexpr std::chrono::milliseconds kTotalTimeout{20000};
    // Tests shorten them; Reset restores these.
    static void SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);
    static constexpr const char* kPostQueueFile = "POST.sch";

    // The report server's base address: https, or http to a loopback address (tests). Anything else
    // is refused with an error and leaves no address, so nothing is sent.
    static bool SetHost(const std::string& host);
    static std::string Host();

    // Created on first use (main thread).
    static std::shared_ptr<RequestScheduler> PostScheduler();

    static void Schedule(std::string contents);
    static std::future<PostResult> ScheduleAsync(std::string contents);
    static void SendPost(std::string contents);
    static std::future<PostResult> SendPostAsync(std::string contents);
    static std::future<PostResult> SendGetAsync(std::string url);

    // The blocking request, for work already on the worker. Throws std::runtime_error when the
    // server gave no answer.
    static PostResult Post(const std::string& contents);

    static void Log(const std::string& message);
    static void LogError(const std::string& message);

    static platform::WorkerThread& Worker();
    // Blocks until the worker has run everything posted so far (tests, shutdown).
    static void WaitIdle();
    // Forgets the address and the queue (a world reset); waits for the worker first.
    static void Reset();

private:
    static PostResult Send(platform::HttpRequest request);
};

} // namespace rr::services
