#pragma once

#include "game/levels/ILevelsMapData.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace rr::game {

// Which level the player plays next, and what the player has completed. Levels and episodes are
// handed out as shared handles that keep their levels map alive.
class IProgressController {
public:
    using LevelPtr = std::shared_ptr<const ILevelInfoData>;
    using EpisodePtr = std::shared_ptr<const ILevelsEpisodeData>;

    virtual ~IProgressController() = default;

    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& LevelsCounter() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& EndlessLevelCounter() const = 0;
    // Completed plus endless.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& TotalLevelsCounter() const = 0;
    // Null until a level is activated.
    virtual const platform::rx::IReadOnlyReactiveProperty<LevelPtr>& ActiveLevel() const = 0;
    // The episode of the profile's active episode id.
    virtual const platform::rx::IReadOnlyReactiveProperty<EpisodePtr>& ActiveEpisode() const = 0;
    virtual void ActivateLevel(LevelPtr level) = 0;
    virtual bool IsEpisodeUnlocked(std::int32_t chapterId) const = 0;
    // The first unfinished level of the active episode, else a pool level.
    virtual LevelPtr GetNextLevel() = 0;
    virtual LevelPtr GetNextEpisodeLevel(std::int32_t chapterId) = 0;
    virtual LevelPtr GetRandomLevel() = 0;
    // The levels of the active episode.
    virtual const std::vector<LevelInfoModel>& GetActiveEpisode() const = 0;
    // An unknown id gives the first episode.
    virtual EpisodePtr GetEpisode(std::int32_t chapterId) const = 0;
    virtual bool IsEpisodeComplete(std::int32_t chapterId) = 0;
    virtual void CompleteActiveLevel() = 0;
    virtual void CompleteLevel(std::int32_t episodeId, std::int32_t levelId) = 0;
    // (completed, total) levels of an episode.
    virtual std::pair<std::int32_t, std::int32_t> GetEpisodeLevelsStats(std::int32_t chapterId) = 0;
};

} // namespace rr::game
