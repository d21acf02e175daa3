#pragma once

#include "game/messages/LevelReportMessages.h"

#include <cstdint>
#include <string_view>

namespace rr::gameplay {

// The in-level state a part of the level requests; the state itself is never stored.
enum class GameplayState : std::uint8_t {
    Initialize = 0,
    Info = 1,
    Failed = 2,
    Complete = 3,
    None = 4,
    End = 5,
    FinishPoint = 6,
};

using game::ScreenType;
using game::ToString;

// The value's name; a value outside the enumeration reads "Unknown".
constexpr std::string_view ToString(GameplayState state) {
    switch (state) {
    case GameplayState::Initialize:
        return "Initialize";
    case GameplayState::Info:
        return "Info";
    case GameplayState::Failed:
        return "Failed";
    case GameplayState::Complete:
        return "Complete";
    case GameplayState::None:
        return "None";
    case GameplayState::End:
        return "End";
    case GameplayState::FinishPoint:
        return "FinishPoint";
    }
    return "Unknown";
}

} // namespace rr::gameplay
