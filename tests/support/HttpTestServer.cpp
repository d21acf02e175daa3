/*
 * Runs an httplib server on its own thread while the test drives it from another. One handler
 * takes GET and POST on any path: it records the request, wakes waiters, then answers from the
 * current settings or parks until shutdown. One mutex guards the records, the answer and the
 * flags, and one condition variable signals both arrivals and closing.
 */
#include "tests/support/HttpTestServer.h"

#include <algorithm>
#include <cctype>
#include <httplib.h>
#include <stdexcept>

namespace rr::test {

std::string HttpTestServer::Request::Header(std::string_view name) const {
    // A throwaway response carries the headers, so names are matched by the platform's own lookup
    // rule.
    platform::HttpResponse lookup;
    lookup.headers = headers;
    return lookup.Header(name);
}

HttpTestServer::HttpTestServer() : server_(std::make_unique<httplib::Server>()) {
    const auto handle = [this](const httplib::Request& in, httplib::Response& out) {
        std::unique_lock lock(mutex_);
        Request request{in.method, in.path, in.body, {}};
        for (const auto& [name, value] : in.headers)
            request.headers.emplace_back(name, value);
        // Recorded before the silent check, so WaitForRequests also sees requests that get no
        // answer.
        requests_.push_back(std::move(request));
        changed_.notify_all();
        // A parked request releases the mutex while it waits, so setters and other requests still
        // get through.
        if (silent_ || (!silentFragment_.empty() && in.body.find(silentFragment_) != std::string::npos)) {
            // Hold the connection without answering; bounded so a broken test cannot hang forever.
            changed_.wait_for(lock, std::chrono::seconds(30), [this] { return closing_; });
            return;
        }
        out.status = status_;
        out.set_content(body_, contentType_.c_str());
    };
    server_->Get(".*", handle);
    server_->Post(".*", handle);
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("HttpTestServer: cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is lost on a server whose accept loop has not started yet, so wait for it (bounded).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpTestServer::~HttpTestServer() {
    {
        // Set under the mutex, so a handler between testing closing_ and going to sleep cannot
        // miss the wake-up.
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    // Parked handlers must return before the listening thread can finish; without this wake-up the
    // join could last until their 30 s limit.
    changed_.notify_all();
    server_->stop();
    thread_.join();
}

std::string HttpTestServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void HttpTestServer::SetResponse(int status, std::string body, std::string contentType) {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
    contentType_ = std::move(contentType);
}

void HttpTestServer::SetSilent(bool silent) {
    std::lock_guard lock(mutex_);
    silent_ = silent;
}

void HttpTestServer::SetSilentFor(std::string fragment) {
    std::lock_guard lock(mutex_);
    silentFragment_ = std::move(fragment);
}

std::vector<HttpTestServer::Request> HttpTestServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool HttpTestServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // Counts from construction, so requests that arrived before the call satisfy it at once.
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

} // namespace rr::test
