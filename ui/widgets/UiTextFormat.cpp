/*
 * Runs fmt on a template known at run time and turns a format_error into a log entry and the
 * unfilled template.
 */
#include "ui/widgets/UiTextFormat.h"

#include "framework/logging/GameLog.h"

namespace rr::ui {

std::string UiTextFormat::VFormat(std::string_view format, fmt::format_args args) {
    try {
        return fmt::vformat(format, args);
    } catch (const fmt::format_error& e) {
        framework::GameLog::LogError("Text template \"" + std::string(format) + "\": " + e.what());
        return std::string(format);
    }
}

} // namespace rr::ui
