/*
 * Swaps the global log sink for one that appends to a list, and searches that list on request.
 * Level and sink are global state, so captures must end in the reverse order of their creation.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace rr::test {

LogCapture::LogCapture() : previousLevel_(platform::Log::MinimumLevel()) {
    platform::Log::SetMinimumLevel(platform::LogLevel::Info);
    // The sink holds `this`, which is why the object cannot be copied and must put the old sink
    // back before it dies.
    previous_ = platform::Log::SetSink(
        [this](platform::LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() {
    platform::Log::SetSink(std::move(previous_));
    platform::Log::SetMinimumLevel(previousLevel_);
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

bool LogCapture::Contains(platform::LogLevel level, std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

std::size_t LogCapture::Count(platform::LogLevel level) const {
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

} // namespace rr::test
