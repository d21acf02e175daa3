#pragma once

#include "platform/core/Log.h"

#include <exception>
#include <string_view>

namespace rr::platform {

class Component;

namespace detail {
void LogComponentException(const Component& component, const char* what);
} // namespace detail

// Runs `f` and logs whatever it throws through Log::Exception with `context`; the caller goes on.
// Returns false when `f` threw. Use it at every dispatch point (hooks, callbacks, subscribers).
template <class F>
bool Guarded(std::string_view context, F&& f) noexcept {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Exception(e, context);
    } catch (...) {
        Log::Exception("unknown exception", context);
    }
    return false;
}

// The same with the component's name ("Object (Type)") as the context.
template <class F>
bool Guarded(const Component& component, F&& f) noexcept {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        detail::LogComponentException(component, e.what());
    } catch (...) {
        detail::LogComponentException(component, "unknown exception");
    }
    return false;
}

} // namespace rr::platform
