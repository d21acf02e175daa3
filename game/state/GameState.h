#pragma once

#include <cstdint>

namespace rr::game {

enum class GameState : std::int32_t { Initialize = 0, Menu = 1, Gameplay = 2, TestGamplay = 3 };

} // namespace rr::game
