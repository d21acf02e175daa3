#pragma once

#include "platform/io/HttpMessage.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Client;
}

namespace rr::platform {

// HTTP(S) requests on a worker thread of their own; each result is handed to the main thread through
// the delivery function (by default the reactive library's main-thread dispatcher, which runs it in
// the next frame's Update phase), so callbacks run on the main thread. Requests
// run one at a time in the order sent. Destroying the client stops the request in flight and
// delivers Canceled for it and for those still queued.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    // Runs an action on the main thread later; called from the worker thread.
    using Deliver = std::function<void(std::function<void()>)>;

    HttpClient();
    explicit HttpClient(Deliver deliver);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Sent with every request unless the request carries a header of the same name.
    void SetDefaultHeader(std::string name, std::string value);

    void Send(HttpRequest request, Callback onDone);
    void Post(std::string url, std::string body, std::string contentType, HttpHeaders headers,
              Callback onDone);
    void Get(std::string url, HttpHeaders headers, Callback onDone);

    // Requests sent and not yet delivered.
    std::size_t InFlight() const;

    // Performs the request on the calling thread.
    static HttpResponse SendBlocking(const HttpRequest& request);

    // Where clients made with the default constructor deliver; empty restores the dispatcher.
    static void SetDefaultDeliver(Deliver deliver);
    static Deliver DefaultDeliver();

private:
    struct Job {
        HttpRequest request;
        Callback onDone;
    };

    void Run();
    void Complete(Job job, HttpResponse response);
    static HttpResponse Execute(const HttpRequest& request,
                                const std::function<void(httplib::Client*)>& track);

    Deliver deliver_;
    HttpHeaders defaultHeaders_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    httplib::Client* current_ = nullptr; // the request in flight, for stopping it; guarded by mutex_
    std::shared_ptr<std::atomic<std::size_t>> inFlight_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace rr::platform
