/*
 * Declares the controller that joins the levels map and the player's level record into observable
 * progress. Callers activate a level, play it, then call CompleteActiveLevel; the reactive
 * properties report the changes.
 */
#pragma once

#include "framework/gamesystem/GameController.h"
#include "game/profile/UserLevelsModel.h"
#include "game/progress/IProgressController.h"
#include "platform/rx/ReactiveProperty.h"

#include <memory>

namespace rr::game {

class ProgressController final : public framework::GameController, public IProgressController {
public:
    ProgressController(std::shared_ptr<ILevelsMapData> levelsMap,
                       std::shared_ptr<IUserLevelsData> userProgress);

    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& LevelsCounter() const override;
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& EndlessLevelCounter() const override;
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& TotalLevelsCounter() const override {
        return totalLevels;
    }
    const platform::rx::IReadOnlyReactiveProperty<LevelPtr>& ActiveLevel() const override {
        return activeLevel;
    }
    const platform::rx::IReadOnlyReactiveProperty<EpisodePtr>& ActiveEpisode() const override {
        return activeChapter;
    }
    // Only stores the handle: there is no check that the level is unlocked or belongs to the
    // active episode. Passing null clears the active level, after which CompleteActiveLevel books
    // nothing.
    void ActivateLevel(LevelPtr level) override { activeLevel.SetValue(std::move(level)); }
    bool IsEpisodeUnlocked(std::int32_t chapterId) const override;
    LevelPtr GetNextLevel() override;
    LevelPtr GetNextEpisodeLevel(std::int32_t chapterId) override;
    LevelPtr GetRandomLevel() override;
    const std::vector<LevelInfoModel>& GetActiveEpisode() const override;
    EpisodePtr GetEpisode(std::int32_t chapterId) const override;
    bool IsEpisodeComplete(std::int32_t chapterId) override;
    void CompleteActiveLevel() override;
    void CompleteLevel(std::int32_t episodeId, std::int32_t levelId) override;
    std::pair<std::int32_t, std::int32_t> GetEpisodeLevelsStats(std::int32_t chapterId) override;

    // Returns false when no episode follows, in which case the record is left untouched.
    bool UnlockNextEpisode(std::int32_t episodeId);
    EpisodePtr GetNextEpisode(std::int32_t episodeId) const;
    // Null if the player has no record for the episode.
    std::shared_ptr<EpisodeProgressModel> GetEpisodeProgress(std::int32_t chapterId) const;

private:
    // Never null once constructed. Handles given out share its ownership, so the map can outlive
    // the controller.
    std::shared_ptr<ILevelsMapData> levelsMap;
    std::shared_ptr<IUserLevelsData> userProgress;
    platform::rx::ReactiveProperty<LevelPtr> activeLevel{LevelPtr{}};
    // Written only by the subscription to the record's active episode id; change that id rather
    // than this value.
    platform::rx::ReactiveProperty<EpisodePtr> activeChapter{EpisodePtr{}};
    // Derived from the record's two counters and never set on its own.
    platform::rx::ReactiveProperty<std::int32_t> totalLevels{0};
};

} // namespace rr::game
