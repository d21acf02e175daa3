#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace rr::ui {

// The menu's windows; the numbers are stored in scene data.
enum class MainMenuState : std::uint8_t {
    None = 0,
    Garage = 1,
    Settings = 2,
    Main = 3,
    Shop = 4,
    QuestLog = 6,
};

constexpr std::array<std::pair<MainMenuState, std::string_view>, 6> EnumEntries(MainMenuState) {
    return {{{MainMenuState::None, "None"},
             {MainMenuState::Garage, "Garage"},
             {MainMenuState::Settings, "Settings"},
             {MainMenuState::Main, "Main"},
             {MainMenuState::Shop, "Shop"},
             {MainMenuState::QuestLog, "QuestLog"}}};
}

// The window's name, or its number for a value that names no window.
std::string_view ToString(MainMenuState state);

} // namespace rr::ui
