#pragma once

#include <exception>
#include <string_view>

namespace rr::platform::rx::detail {

// Logs the exception being handled; call only from inside a catch block.
void LogCurrentException(std::string_view context) noexcept;
// Logs an error that reached an observer without an error handler.
void LogError(const std::exception_ptr& error, std::string_view context) noexcept;

inline constexpr std::string_view kSubscriberContext = "rx subscriber";

} // namespace rr::platform::rx::detail
