// The levels record's behaviour: booking completed levels and looking up their status.
#include "game/profile/UserLevelsModel.h"

#include <limits>

namespace rr::game {

namespace {

void Increment(platform::rx::ReactiveProperty<std::int32_t>& counter) {
    if (counter.Value() < std::numeric_limits<std::int32_t>::max()) counter.SetValue(counter.Value() + 1);
}

} // namespace

std::shared_ptr<LevelStatusModel> UserLevelsModel::GetLevel(std::int32_t levelId) {
    if (!levelsCacheBuilt) {
        levelsCacheBuilt = true;
        levelsCache.clear();
        for (const auto& episode : episodesProgress) {
            if (!episode) continue;
            for (const auto& status : episode->levels) {
                if (!status) continue;
                // Two records of one id only come from damaged data: a complete one is kept over an
                // incomplete one, so a finished level never counts twice.
                auto& slot = levelsCache[status->id];
                if (!slot || !slot->isComplete || status->isComplete) slot = status;
            }
        }
    }
    auto found = levelsCache.find(levelId);
    return found != levelsCache.end() ? found->second : nullptr;
}

bool UserLevelsModel::BookLevel(std::int32_t chapterId, std::int32_t levelId, bool isEndlessLevel) {
    const auto known = GetLevel(levelId);
    const bool alreadyComplete = known && known->isComplete;
    if (alreadyComplete && !isEndlessLevel) return false;
    // Pool levels share one id: the profile keeps a single status record for it.
    if (alreadyComplete) return true;

    std::shared_ptr<EpisodeProgressModel> episode;
    for (const auto& entry : episodesProgress)
        if (entry && entry->id == chapterId) {
            episode = entry;
            break;
        }
    if (!episode) episode = UnlockEpisode(chapterId);

    std::shared_ptr<LevelStatusModel> status;
    for (const auto& entry : episode->levels)
        if (entry && entry->id == levelId) {
            status = entry;
            break;
        }
    if (!status) {
        status = std::make_shared<LevelStatusModel>();
        episode->levels.push_back(status);
    }
    status->isLocked = false;
    status->isComplete = true;
    status->id = levelId;
    levelsCache[levelId] = status;
    return true;
}

void UserLevelsModel::CountCompletedLevel(bool isEndlessLevel) {
    if (isEndlessLevel) Increment(endlessLevelsCounter);
    Increment(completeLevelsCounter);
}

} // namespace rr::game
