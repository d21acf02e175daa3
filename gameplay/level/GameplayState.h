#pragma once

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

// The screen analytics hears about; the names travel as text.
enum class ScreenType : std::int32_t {
    DeathScreen = 0,
    CompleteScreen = 1,
    UpgradeScreen = 2,
    MenuScreen = 3
};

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

constexpr std::string_view ToString(ScreenType screen) {
    switch (screen) {
    case ScreenType::DeathScreen:
        return "DeathScreen";
    case ScreenType::CompleteScreen:
        return "CompleteScreen";
    case ScreenType::UpgradeScreen:
        return "UpgradeScreen";
    case ScreenType::MenuScreen:
        return "MenuScreen";
    }
    return "Unknown";
}

} // namespace rr::gameplay
