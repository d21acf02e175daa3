#pragma once

#include "platform/io/HttpMessage.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace rr::test {

// A loopback HTTP server for tests: listens on 127.0.0.1 on an ephemeral port, records every request
// and answers with a settable status and body, or (silent) accepts a request and never answers
// until it is destroyed.
class HttpTestServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        platform::HttpHeaders headers;
        std::string Header(std::string_view name) const;
    };

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(std::string_view path = "/") const;

    void SetResponse(int status, std::string body, std::string contentType = "application/json");
    void SetSilent(bool silent);
    // Holds silent only the requests whose body contains `fragment`; empty holds none.
    void SetSilentFor(std::string fragment);

    std::vector<Request> Requests() const;
    // Waits (bounded) until at least `count` requests arrived.
    bool WaitForRequests(std::size_t count,
                         std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Request> requests_;
    int status_ = 200;
    std::string body_ = "{}";
    std::string silentFragment_;
    std::string contentType_ = "application/json";
    bool silent_ = false;
    bool closing_ = false;
};

} // namespace rr::test
