#pragma once

#include "platform/io/JsonUtil.h"

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rr::platform {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

// Why a request produced no HTTP answer. `None` means the server answered (any status).
enum class HttpError { None, InvalidUrl, ConnectionFailed, Timeout, Ssl, Canceled, Failed };

std::string_view ToString(HttpError error);

struct HttpRequest {
    static constexpr std::chrono::milliseconds kDefaultTimeout{10000};

    HttpMethod method = HttpMethod::Get;
    std::string url; // "http://host[:port][/path][?query]" or https
    HttpHeaders headers;
    std::string body;
    std::string contentType; // Content-Type of a POST body; empty gives the library's "text/plain"
    std::chrono::milliseconds connectionTimeout = kDefaultTimeout;
    std::chrono::milliseconds readTimeout = kDefaultTimeout;

    // Sets the body to the compact JSON text and the content type to "application/json".
    HttpRequest& SetJsonBody(const OrderedJson& json);
};

struct HttpResponse {
    HttpError error = HttpError::None;
    std::string errorText; // empty when the server answered
    int status = 0;        // 0 when it did not
    std::string body;
    HttpHeaders headers;

    // The server answered, whatever the status.
    bool answered() const { return error == HttpError::None; }
    // The server answered with a 2xx status.
    bool IsSuccessStatus() const { return answered() && status >= 200 && status < 300; }
    // The first header of that name (case-insensitive), or empty.
    std::string Header(std::string_view name) const;
};

} // namespace rr::platform
