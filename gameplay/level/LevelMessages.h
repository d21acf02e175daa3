#pragma once

#include "game/levels/LevelInfoModel.h"
#include "game/profile/VehicleUpgradeModel.h"
#include "gameplay/level/GameplayState.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace rr::gameplay {

// The records a level's parts exchange on the global message bus. All are small values, copied
// when published and delivered synchronously.

using game::LevelPtr;

struct ActivateGameplayStateMessage {
    gameplay::GameplayState GameplayState = gameplay::GameplayState::Initialize;
};

struct ZombieKill {
    std::int32_t zombieKill = 0;
};

struct ExplosiveZombieKill {};

struct RegisterUnsavedPeopleMessage {
    std::int32_t Count = 0;
};

struct PeopleSavedMessage {
    std::int32_t PeopleSaved = 0;
    // True for the right side of the road; absent when the publisher gives no side.
    std::optional<bool> RightSide;
};

struct PeopleAddToCar {
    std::int32_t peopleAdd = 0;
};

struct ResetZombieKilled {};

struct SetPeopleSaved {
    std::int32_t peopleCount = 0;
};

// The progress bar takes `FinishPoint` only, which is always the world origin.
struct LevelProgressComponent {
    platform::Vector3 StartPoint;
    platform::Vector3 FinishPoint;
};

struct PlayerStartPositionMessage {
    platform::Vector3 Position;
};

struct PlayerPositionMessage {
    platform::Vector3 Position;
};

using game::PlayerDiedMessage;

using game::PlayerRevivedMessage;

struct LevelFailedMessage {};

using game::LevelFailedInfoMessage;

using game::PeopleSavedInfoMessage;

using game::ScreenViewMessage;

struct LoadingGame {
    bool showLoadingBackground = false;
};

struct ShakeMessage {};

struct VehicleUpgradeMessage {
    std::int32_t Id = 0;
    game::VehicleItemType Type = game::VehicleItemType::Engine;
    std::int32_t LevelElement = 0;
    std::int32_t Step = 0;
};

} // namespace rr::gameplay
