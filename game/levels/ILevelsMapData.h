#pragma once

#include "game/levels/LevelEpisodeModel.h"

#include <cstdint>
#include <vector>

namespace rr::game {

// The levels map: episodes in play order.
class ILevelsMapData {
public:
    virtual ~ILevelsMapData() = default;
    virtual const std::vector<LevelEpisodeModel>& Episodes() const = 0;
    // The episode with that id; the first episode when none has it; null for an empty map. Valid
    // while the map lives.
    virtual const ILevelsEpisodeData* GetEpisode(std::int32_t id) const = 0;
    // A pool level (id -1) drawn by the pool rule for `poolIndex` (the completed-levels count), with
    // the scene variant of the level group; null (logged) when the pools cannot give one. Valid while
    // the map lives.
    virtual const ILevelInfoData* GetRandomLevel(std::int32_t poolIndex) = 0;
};

// The level group that picks the scene variant of random levels.
class IGroupIdentifier {
public:
    virtual ~IGroupIdentifier() = default;
    virtual void SetUpGroupId(std::int32_t id) = 0;
    virtual std::int32_t GroupId() const = 0;
};

} // namespace rr::game
