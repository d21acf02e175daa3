#pragma once

#include "framework/logging/IGameLogger.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rr::framework {

// A named logger over the engine's log. Runtime lines read "<time> :[<Name> #<counter>]: <message>".
class GameLogger final : public IGameLogger {
public:
    explicit GameLogger(std::string name) : Name(std::move(name)) {}

    // Writes nothing: named loggers keep their trace lines to themselves.
    void Log(std::string_view message, const Source& source = {}) override;
    void LogError(std::string_view message, const Source& source = {}) override;
    void LogError(const std::exception& message, const Source& source = {}) override;
    void LogRuntime(std::string_view message, const Source& source = {}) override;
    void VLogErrorFormat(std::string_view message, fmt::format_args args) override;

    std::string LogPrefix() const;

    bool Enabled = true;
    std::string Name;

private:
    // Shown after the number sign; nothing advances it.
    std::int32_t _counter = 0;
};

} // namespace rr::framework
