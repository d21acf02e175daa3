#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace rr::ui {

// Fills an authored "{0}" template. A template that does not fit its arguments is logged and shown
// as it stands, so a typo in a scene never takes a screen down.
class UiTextFormat {
public:
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return VFormat(format, fmt::make_format_args(args...));
    }

private:
    static std::string VFormat(std::string_view format, fmt::format_args args);
};

} // namespace rr::ui
