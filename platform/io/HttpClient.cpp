/*
 * Queues HTTP requests for one worker thread, which performs each with httplib and passes the
 * response to a delivery function. Send fills in default headers and queues a job; Run takes it,
 * Execute validates and performs it, and Complete wraps the callback for delivery. The mutex
 * guards the queue, the stop flag and the pointer to the active client, and is not held during
 * network work. SendBlocking uses Execute directly, without queue or delivery.
 */
#include "platform/io/HttpClient.h"

#include "platform/core/Log.h"
#include "platform/rx/MainThreadDispatcher.h"
#include "platform/rx/Scheduler.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <httplib.h>

namespace rr::platform {

namespace {

struct ParsedUrl {
    std::string origin; // scheme://host[:port]
    std::string path;   // "/..." with the query
};

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // char may be signed, and then a UTF-8 byte such as 0xC3 would be negative and pass as
        // less than 0x20.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

bool ParseUrl(const std::string& url, ParsedUrl& out) {
    // Control characters (CR, LF ...) would let a URL write its own request lines.
    if (HasControlCharacter(url) || url.find(' ') != std::string::npos) return false;
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return false;
    std::string scheme = url.substr(0, schemeEnd);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") return false;
    const auto hostStart = schemeEnd + 3;
    const auto pathStart = url.find_first_of("/?#", hostStart);
    const std::string host =
        url.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
    // Refusing "@" rules out user names and passwords in the host part.
    if (host.empty() || host.find_first_of(" \t\r\n@") != std::string::npos) return false;
    out.origin = scheme + "://" + host;
    out.path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    if (const auto fragment = out.path.find('#'); fragment != std::string::npos) out.path.erase(fragment);
    if (out.path.empty() || out.path.front() == '?') out.path = std::string("/") + out.path;
    return true;
}

HttpError Classify(httplib::Error error, std::chrono::steady_clock::duration elapsed,
                   const HttpRequest& request) {
    switch (error) {
    case httplib::Error::ConnectionTimeout:
        return HttpError::Timeout;
    case httplib::Error::Canceled:
        return HttpError::Canceled;
    case httplib::Error::SSLConnection:
    case httplib::Error::SSLLoadingCerts:
    case httplib::Error::SSLServerVerification:
        return HttpError::Ssl;
    case httplib::Error::Read:
    case httplib::Error::Write:
        // The library reports a read time-out as a read error; tell them apart by the clock.
        return elapsed + std::chrono::milliseconds(50) >= request.readTimeout ? HttpError::Timeout
                                                                              : HttpError::Failed;
    case httplib::Error::Connection:
        return elapsed + std::chrono::milliseconds(50) >= request.connectionTimeout
                   ? HttpError::Timeout
                   : HttpError::ConnectionFailed;
    default:
        return HttpError::Failed;
    }
}

HttpClient::Deliver& DefaultDeliverSlot() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static HttpClient::Deliver deliver;
    return deliver;
}

} // namespace

HttpClient::HttpClient() : HttpClient(DefaultDeliver()) {}

HttpClient::HttpClient(Deliver deliver)
    : deliver_(std::move(deliver)), inFlight_(std::make_shared<std::atomic<std::size_t>>(0)) {
    if (!deliver_) deliver_ = DefaultDeliver();
    // The dispatcher's frame hooks can only be armed from the main thread, which this is.
    rx::Scheduler::EnsureEngineHooks();
    // Started last, because Run uses deliver_ and the other members at once.
    worker_ = std::thread([this] { Run(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // The worker clears current_ under this mutex before its client is destroyed, so the
        // pointer stays valid during stop.
        if (current_ != nullptr) current_->stop();
    }
    wake_.notify_all();
    // After the join no other thread touches the queue, so the loop below reads it without the
    // lock.
    worker_.join();
    // Whatever was still queued is answered as cancelled.
    for (auto& job : queue_) {
        HttpResponse response;
        response.error = HttpError::Canceled;
        response.errorText = "the client was shut down";
        Complete(std::move(job), std::move(response));
    }
    queue_.clear();
}

// Replaces the value when the name matches exactly, letter case included. The list has no lock and
// Send reads it, so both calls belong on one thread. Requests already queued keep the headers they
// were given.
void HttpClient::SetDefaultHeader(std::string name, std::string value) {
    for (auto& [key, existing] : defaultHeaders_)
        if (key == name) {
            existing = std::move(value);
            return;
        }
    defaultHeaders_.emplace_back(std::move(name), std::move(value));
}

void HttpClient::Send(HttpRequest request, Callback onDone) {
    for (const auto& [name, value] : defaultHeaders_) {
        const bool overridden = std::any_of(request.headers.begin(), request.headers.end(),
                                            [&](const auto& header) { return header.first == name; });
        if (!overridden) request.headers.emplace_back(name, value);
    }
    // Counted before the job is visible to the worker; otherwise a quick delivery could subtract
    // first and wrap the unsigned count below zero.
    inFlight_->fetch_add(1);
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(Job{std::move(request), std::move(onDone)});
    }
    wake_.notify_one();
}

void HttpClient::Post(std::string url, std::string body, std::string contentType, HttpHeaders headers,
                      Callback onDone) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.contentType = std::move(contentType);
    request.headers = std::move(headers);
    Send(std::move(request), std::move(onDone));
}

void HttpClient::Get(std::string url, HttpHeaders headers, Callback onDone) {
    HttpRequest request;
    request.url = std::move(url);
    request.headers = std::move(headers);
    Send(std::move(request), std::move(onDone));
}

std::size_t HttpClient::InFlight() const {
    return inFlight_->load();
}

void HttpClient::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Stopping wins over queued work: the remaining jobs are left for the destructor to
            // answer.
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Execute calls this with the client just before the request and with null just after it,
        // so current_ is set only while that client exists.
        HttpResponse response = Execute(job.request, [this](httplib::Client* client) {
            std::lock_guard lock(mutex_);
            current_ = client;
            if (client != nullptr && stopping_) client->stop();
        });
        Complete(std::move(job), std::move(response));
    }
}

void HttpClient::Complete(Job job, HttpResponse response) {
    // The action captures the counter's shared_ptr and not the client, so it may run after the
    // client is destroyed. It subtracts before calling back, so InFlight inside the callback no
    // longer counts this request.
    deliver_([onDone = std::move(job.onDone), response = std::move(response), inFlight = inFlight_]() {
        inFlight->fetch_sub(1);
        if (onDone) onDone(response);
    });
}

HttpResponse HttpClient::SendBlocking(const HttpRequest& request) {
    return Execute(request, [](httplib::Client*) {});
}

// Checks the URL, headers and content type before any network traffic; a refusal comes back as a
// response with an error, like a failed request. Only a POST sends the body and content type.
HttpResponse HttpClient::Execute(const HttpRequest& request,
                                 const std::function<void(httplib::Client*)>& track) {
    HttpResponse response;
    ParsedUrl url;
    if (!ParseUrl(request.url, url)) {
        response.error = HttpError::InvalidUrl;
        response.errorText = "invalid URL \"" + request.url + "\"";
        return response;
    }

    httplib::Client client(url.origin);
    if (!client.is_valid()) {
        response.error = HttpError::InvalidUrl;
        response.errorText = "invalid URL \"" + request.url + "\"";
        return response;
    }
    client.set_connection_timeout(request.connectionTimeout);
    client.set_read_timeout(request.readTimeout);
    client.set_write_timeout(request.readTimeout);

    httplib::Headers headers;
    for (const auto& [name, value] : request.headers) {
        // A line break in a header would let it add headers or a body of its own.
        const bool badValue = std::any_of(value.begin(), value.end(),
                                          [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
        if (name.empty() || HasControlCharacter(name) || name.find_first_of(" :") != std::string::npos ||
            badValue) {
            response.error = HttpError::Failed;
            response.errorText = "invalid header \"" + name + "\"";
            return response;
        }
        headers.emplace(name, value);
    }
    if (HasControlCharacter(request.contentType)) {
        response.error = HttpError::Failed;
        response.errorText = "invalid content type";
        return response;
    }

    track(&client);
    const auto started = std::chrono::steady_clock::now();
    httplib::Result result = request.method == HttpMethod::Post
                                 ? client.Post(url.path, headers, request.body, request.contentType)
                                 : client.Get(url.path, headers);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    // Must come before every return below, since client is a local object and the tracked pointer
    // would outlive it.
    track(nullptr);

    // No result means no HTTP answer. A status such as 404 or 500 is an answer, so it takes the
    // path below with error left at None.
    if (!result) {
        response.error = Classify(result.error(), elapsed, request);
        response.errorText = httplib::to_string(result.error());
        if (response.error == HttpError::Timeout)
            response.errorText = "time-out (" + response.errorText + ")";
        return response;
    }
    response.status = result->status;
    response.body = std::move(result->body);
    for (const auto& [name, value] : result->headers)
        response.headers.emplace_back(name, value);
    return response;
}

// Clients copy the function when constructed, so a change reaches only those made later. An empty
// function makes the next DefaultDeliver call install the dispatcher again.
void HttpClient::SetDefaultDeliver(Deliver deliver) {
    DefaultDeliverSlot() = std::move(deliver);
}

HttpClient::Deliver HttpClient::DefaultDeliver() {
    auto& deliver = DefaultDeliverSlot();
    if (!deliver) {
        deliver = [](std::function<void()> action) { rx::MainThreadDispatcher::Post(std::move(action)); };
    }
    return deliver;
}

} // namespace rr::platform
