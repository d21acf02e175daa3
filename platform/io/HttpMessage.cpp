/*
 * Gives the HTTP message types their helpers: error names, a JSON body setter and a header lookup
 * that ignores letter case.
 */
#include "platform/io/HttpMessage.h"

#include <algorithm>
#include <cctype>

namespace rr::platform {

std::string_view ToString(HttpError error) {
    switch (error) {
    case HttpError::None:
        return "None";
    case HttpError::InvalidUrl:
        return "InvalidUrl";
    case HttpError::ConnectionFailed:
        return "ConnectionFailed";
    case HttpError::Timeout:
        return "Timeout";
    case HttpError::Ssl:
        return "Ssl";
    case HttpError::Canceled:
        return "Canceled";
    case HttpError::Failed:
        return "Failed";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Failed";
}

// Leaves the method alone, so the caller must also choose Post for HttpClient to send the body.
HttpRequest& HttpRequest::SetJsonBody(const OrderedJson& json) {
    body = JsonUtil::Dump(json);
    contentType = "application/json";
    return *this;
}

std::string HttpResponse::Header(std::string_view name) const {
    const auto same = [name](const std::string& candidate) {
        // Both ends are passed, so lengths must match too: "Content" does not find "Content-Type".
        // An empty result can mean a missing header or an empty value.
        return std::equal(candidate.begin(), candidate.end(), name.begin(), name.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    for (const auto& [key, value] : headers)
        if (same(key)) return value;
    return {};
}

} // namespace rr::platform
