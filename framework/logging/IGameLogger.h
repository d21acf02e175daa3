#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

#include <exception>
#include <fmt/format.h>
#include <string_view>
#include <type_traits>

namespace rr::framework {

// The logging facade's contract. Error lines carry no prefix; runtime lines carry the time and the
// logger's prefix and are written only while the logger is enabled. `source` names the scene object
// a line is about; the engine's log has no context channel, so it is accepted and not written.
class IGameLogger {
public:
    virtual ~IGameLogger() = default;

    using Source = platform::Ref<platform::Object>;

    virtual void Log(std::string_view message, const Source& source = {}) = 0;
    virtual void LogError(std::string_view message, const Source& source = {}) = 0;
    virtual void LogError(const std::exception& message, const Source& source = {}) = 0;
    // `message` is a "{0} {1}" template over `args`; booleans print as "True" and "False".
    template <class... Args>
    void LogErrorFormat(std::string_view message, const Args&... args) {
        VLogErrorFormat(message, fmt::make_format_args(FormatArg(args)...));
    }
    virtual void LogRuntime(std::string_view message, const Source& source = {}) = 0;

    virtual void VLogErrorFormat(std::string_view message, fmt::format_args args) = 0;

private:
    template <class T>
    static decltype(auto) FormatArg(const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            return std::string_view(value ? "True" : "False");
        else
            return (value);
    }
};

} // namespace rr::framework
