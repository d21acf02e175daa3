#pragma once

#include "game/levels/LevelInfoModel.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace rr::game {

// The level's records that analytics reports; published by the level and its screens, heard by
// services, so they live below both.

// The screen analytics hears about; the names travel as text.
enum class ScreenType : std::int32_t { DeathScreen = 0, CompleteScreen = 1, UpgradeScreen = 2, MenuScreen = 3 };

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

using LevelPtr = std::shared_ptr<const ILevelInfoData>;

struct PlayerDiedMessage {
    LevelPtr levelData;
};

struct PlayerRevivedMessage {
    LevelPtr levelData;
};

struct LevelFailedInfoMessage {
    LevelPtr levelData;
};

struct PeopleSavedInfoMessage {
    LevelPtr levelData;
    std::int32_t count = 0;
};

struct ScreenViewMessage {
    ScreenType screen = ScreenType::DeathScreen;
};

} // namespace rr::game
