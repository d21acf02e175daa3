/*
 * Sends purchase reports over HTTP from one background worker and holds the settings those
 * requests share. The asynchronous calls post a job to the worker and hand back a future; the job
 * runs the blocking Post or Send, and its result or exception ends up in that future. Scheduled
 * bodies take a longer path through the persistent queue, whose jobs run on the same worker and
 * call Post themselves. The address, queue pointer and time-outs sit behind one mutex, which is
 * held only for short reads and writes and never during an exchange. An address must be set before
 * a post can succeed.
 */
#include "services/purchases/Client.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/HttpClient.h"

#include <fmt/format.h>
#include <mutex>
#include <stdexcept>
#include <string_view>

namespace rr::services {
namespace {

// The mutex guards every other member. The main thread writes them while worker jobs read the
// address and the time-outs.
struct ClientState {
    std::mutex mutex;
    std::string host;
    std::shared_ptr<RequestScheduler> postScheduler;
    std::chrono::milliseconds connectTimeout = Client::kConnectTimeout;
    std::chrono::milliseconds totalTimeout = Client::kTotalTimeout;
};

ClientState& State() {
    static ClientState state;
    return state;
}

// Registers the hook while static objects are initialized; the comma expression merely gives the
// constant its value.
[[maybe_unused]] const bool kResetHook = (platform::Engine::AddResetHook([] { Client::Reset(); }), true);

bool IsLoopbackHttp(std::string_view url) {
    constexpr std::string_view kHttp = "http://";
    if (url.substr(0, kHttp.size()) != kHttp) return false;
    auto rest = url.substr(kHttp.size());
    for (const std::string_view host : {"127.0.0.1", "localhost", "[::1]"}) {
        if (rest.substr(0, host.size()) != host) continue;
        const auto after = rest.substr(host.size());
        // The character after the host decides: with "localhost", a remainder of ":8080/x" passes
        // and ".example" does not, so a longer name that merely begins like a loopback host is
        // refused.
        if (after.empty() || after.front() == ':' || after.front() == '/') return true;
    }
    return false;
}

[[noreturn]] void Failed(const std::string& text) {
    throw std::runtime_error(text);
}

} // namespace

bool Client::SetHost(const std::string& host) {
    // The scheme alone is 8 characters long, so the size test refuses an address with nothing
    // after it.
    const bool https = host.rfind("https://", 0) == 0 && host.size() > 8;
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!https && !IsLoopbackHttp(host)) {
        // A refused address also erases the one accepted before it. An empty string does the same
        // without logging an error, which makes it the way to switch sending off.
        state.host.clear();
        if (!host.empty()) LogError("the report server address must be https; nothing will be sent");
        return false;
    }
    state.host = host;
    return true;
}

std::string Client::Host() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.host;
}

std::shared_ptr<RequestScheduler> Client::PostScheduler() {
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (state.postScheduler) return state.postScheduler;
    }
    // Loaded outside the client's lock: the worker takes a queue's lock before the client's.
    auto created = RequestScheduler::Create(kPostQueueFile);
    std::lock_guard lock(state.mutex);
    // Tested again because another caller may have stored a queue while the lock was free; the
    // stored one wins and every caller gets the same object.
    if (!state.postScheduler) state.postScheduler = std::move(created);
    return state.postScheduler;
}

// Dropping the future does not block, because it comes from a promise and not from std::async. A
// failure is then visible only in the log.
void Client::Schedule(std::string contents) {
    (void)ScheduleAsync(std::move(contents));
}

std::future<PostResult> Client::ScheduleAsync(std::string contents) {
    return PostScheduler()->ScheduleAsync(std::move(contents));
}

void Client::SendPost(std::string contents) {
    (void)SendPostAsync(std::move(contents));
}

std::future<PostResult> Client::SendPostAsync(std::string contents) {
    // A promise can only be moved; the shared pointer keeps the job copyable and the promise alive
    // until the job has run.
    auto promise = std::make_shared<std::promise<PostResult>>();
    auto future = promise->get_future();
    Worker().Post([contents = std::move(contents), promise] {
        try {
            promise->set_value(Post(contents));
        } catch (const std::exception&) {
            // Not logged here, since Post has already logged the exception before rethrowing it.
            promise->set_exception(std::current_exception());
        }
    });
    return future;
}

std::future<PostResult> Client::SendGetAsync(std::string url) {
    auto promise = std::make_shared<std::promise<PostResult>>();
    auto future = promise->get_future();
    Worker().Post([url = std::move(url), promise] {
        try {
            platform::HttpRequest request;
            request.method = platform::HttpMethod::Get;
            request.url = url;
            auto result = Send(std::move(request));
            if (!result.response.answered()) Failed("GET request: " + result.response.errorText);
            promise->set_value(std::move(result));
        } catch (const std::exception& e) {
            platform::Log::Exception(e, "Server: SendGetAsync");
            promise->set_exception(std::current_exception());
        }
    });
    return future;
}

PostResult Client::Post(const std::string& contents) {
    try {
        platform::HttpRequest request;
        request.method = platform::HttpMethod::Post;
        // The address is read when the job runs, not when the body was handed over, so a change of
        // host applies to posts still waiting.
        request.url = Host();
        if (request.url.empty()) Failed("POST request: no report server address is set");
        request.body = contents;
        auto result = Send(std::move(request));
        // Only a missing answer throws. An answer with an error status is returned normally, so
        // callers must test IsSuccessStatus before treating the body as delivered.
        if (!result.response.answered()) Failed("POST request: " + result.response.errorText);
        // The body carries the receipt and the advertising identifier: only its size is logged.
        Log(fmt::format("POST request sent\n\nContents:\n({0} bytes)\n\nResponse:\n{1} ({2} bytes)\n",
                        contents.size(), result.response.status, result.body.size()));
        Log(result.response.IsSuccessStatus() ? "POST request: Succeeded" : "POST request: Failed");
        return result;
    } catch (const std::exception& e) {
        platform::Log::Exception(e, "Server: SendPostAsync");
        throw;
    }
}

void Client::SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.connectTimeout = connect;
    state.totalTimeout = total;
}

// Turns the callback of the HTTP client into a blocking call with a limit on the whole exchange.
// The time-outs are copied under the lock and the lock is released before the wait, so other
// threads can use the client's settings meanwhile.
PostResult Client::Send(platform::HttpRequest request) {
    std::chrono::milliseconds total{};
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        request.connectionTimeout = state.connectTimeout;
        request.readTimeout = state.totalTimeout;
        total = state.totalTimeout;
    }
    request.headers.emplace_back("Accept", "application/json");
    // Declared outside the block below because the callback refers to it and may still run while
    // the HTTP client is being destroyed.
    std::promise<platform::HttpResponse> answered;
    auto answer = answered.get_future();
    bool timedOut = false;
    {
        // Answers on the client's own thread; destroying the client stops a request that has run
        // past the total time-out and answers it as cancelled.
        platform::HttpClient http([](std::function<void()> action) { action(); });
        http.Send(std::move(request),
                  [&answered](const platform::HttpResponse& response) { answered.set_value(response); });
        timedOut = answer.wait_for(total) == std::future_status::timeout;
    }
    PostResult result{answer.get(), {}};
    // Both conditions are needed. A real answer can arrive between the end of the wait and the
    // destruction of the client, and it is then kept; only a cancellation caused by the wait
    // running out is renamed to a time-out.
    if (timedOut && result.response.error == platform::HttpError::Canceled) {
        result.response = {};
        result.response.error = platform::HttpError::Timeout;
        result.response.errorText = "time-out (the whole exchange)";
    }
    result.body = result.response.body;
    return result;
}

void Client::Log(const std::string& message) {
    platform::Log::Info("Server: " + message);
}

void Client::LogError(const std::string& message) {
    platform::Log::Error("Server: " + message);
}

// Direct posts, GET requests and queue jobs share this worker, so a slow exchange delays whatever
// was posted after it.
platform::WorkerThread& Client::Worker() {
    static platform::WorkerThread worker("Purchase reports");
    return worker;
}

void Client::WaitIdle() {
    Worker().WaitIdle();
}

void Client::Reset() {
    // Must come before the lock: running jobs take the same mutex in Host and Send, so waiting
    // while holding it would deadlock.
    WaitIdle();
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.host.clear();
    // Only the object is dropped; the next PostScheduler call loads the queue from its file again.
    state.postScheduler.reset();
    state.connectTimeout = kConnectTimeout;
    state.totalTimeout = kTotalTimeout;
}

} // namespace rr::services
