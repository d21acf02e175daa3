#include "platform/rx/detail/Report.h"

#include "platform/core/Log.h"

#include <stdexcept>

namespace rr::platform::rx::detail {

void LogCurrentException(std::string_view context) noexcept {
    // A failing log sink must not take the dispatch point down with it.
    try {
        try {
            throw;
        } catch (const std::exception& e) {
            Log::Exception(e, context);
        } catch (...) {
            Log::Exception("unknown exception", context);
        }
    } catch (...) {
    }
}

void LogError(const std::exception_ptr& error, std::string_view context) noexcept {
    try {
        if (!error) throw std::logic_error("empty error");
        std::rethrow_exception(error);
    } catch (...) {
        LogCurrentException(context);
    }
}

} // namespace rr::platform::rx::detail
