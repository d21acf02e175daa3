#pragma once

#include <cstdint>
#include <string_view>

namespace rr::game {

enum class GameState : std::int32_t { Initialize = 0, Menu = 1, Gameplay = 2, TestGamplay = 3 };

// The value's name; a value outside the enumeration reads "Unknown".
constexpr std::string_view ToString(GameState state) {
    switch (state) {
    case GameState::Initialize:
        return "Initialize";
    case GameState::Menu:
        return "Menu";
    case GameState::Gameplay:
        return "Gameplay";
    case GameState::TestGamplay:
        return "TestGamplay";
    }
    return "Unknown";
}

} // namespace rr::game
