/*
 * Decides which level comes next and books finished ones, combining the static levels map with the
 * player's saved record. The constructor's subscriptions keep the active episode and the total
 * counter in step with that record. CompleteActiveLevel passes the active level to CompleteLevel,
 * which updates the record, may unlock the following episode, and only then moves the counters.
 * Levels and episodes leave as handles that share ownership of the whole map.
 */
#include "game/progress/ProgressController.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/logging/GameLog.h"
#include "game/progress/LevelEndInfoMessage.h"
#include "platform/core/Log.h"
#include "platform/rx/MessageBroker.h"

#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace rr::game {

ProgressController::ProgressController(std::shared_ptr<ILevelsMapData> map,
                                       std::shared_ptr<IUserLevelsData> progress)
    : levelsMap(std::move(map)), userProgress(std::move(progress)) {
    // The members are tested, not the parameters, because the parameters have already been moved
    // from.
    if (!levelsMap || !userProgress)
        throw std::invalid_argument("ProgressController needs a levels map and a record");
    // The callback captures this, so the subscription is tied to the controller's lifetime and
    // cannot outlive it.
    framework::RxLifetimeExtension::AddTo(userProgress->ActiveEpisode().Subscribe([this](std::int32_t id) {
        activeChapter.SetValue(GetEpisode(id));
    }),
                                          LifeTime());
    framework::RxLifetimeExtension::AddTo(
        userProgress->CompleteLevelsCount()
            .CombineLatest(userProgress->EndlessLevelCount())
            .Subscribe([this](const std::pair<std::int32_t, std::int32_t>& counts) {
                // Added in 64 bits and then capped, since two int32 counters can overflow:
                // 2147483647 + 1 gives 2147483647 rather than a negative total.
                const std::int64_t sum = static_cast<std::int64_t>(counts.first) + counts.second;
                totalLevels.SetValue(static_cast<std::int32_t>(
                    std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max())));
            }),
        LifeTime());
}

const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& ProgressController::LevelsCounter() const {
    return userProgress->CompleteLevelsCount();
}

const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& ProgressController::EndlessLevelCounter() const {
    return userProgress->EndlessLevelCount();
}

// Returns the live record, not a copy, so changes through it reach the saved data. The first entry
// with the id wins, and null entries are skipped.
std::shared_ptr<EpisodeProgressModel> ProgressController::GetEpisodeProgress(std::int32_t chapterId) const {
    for (const auto& record : userProgress->Progress())
        if (record && record->id == chapterId) return record;
    return nullptr;
}

// Judged from the player's record alone; an episode with no record or no status counts as locked.
bool ProgressController::IsEpisodeUnlocked(std::int32_t chapterId) const {
    auto record = GetEpisodeProgress(chapterId);
    return record && record->chapterStatus && record->chapterStatus->IsUnlocked();
}

IProgressController::EpisodePtr ProgressController::GetEpisode(std::int32_t chapterId) const {
    const ILevelsEpisodeData* episode = levelsMap->GetEpisode(chapterId);
    // The aliasing constructor points at the episode but shares ownership of the map, so the
    // handle keeps the map alive and never deletes the episode itself.
    return episode ? EpisodePtr(levelsMap, episode) : nullptr;
}

// Walks the levels in map order and returns the first without a complete status: if 1 is complete
// and 2 has no record, 2 is returned. Null means no episode, a force-locked one, or no level left
// to finish.
IProgressController::LevelPtr ProgressController::GetNextEpisodeLevel(std::int32_t chapterId) {
    const ILevelsEpisodeData* episode = levelsMap->GetEpisode(chapterId);
    if (!episode || episode->EpisodeInfo().IsForceLocked()) return nullptr;
    for (const LevelInfoModel& level : episode->EpisodeInfo().Levels()) {
        auto status = userProgress->GetLevel(level.Id());
        if (!status || !status->IsComplete()) return LevelPtr(levelsMap, &level);
    }
    return nullptr;
}

IProgressController::LevelPtr ProgressController::GetRandomLevel() {
    const ILevelInfoData* level = levelsMap->GetRandomLevel(LevelsCounter().Value());
    return level ? LevelPtr(levelsMap, level) : nullptr;
}

IProgressController::LevelPtr ProgressController::GetNextLevel() {
    const std::int32_t episodeId = userProgress->ActiveEpisode().Value();
    // An episode with nothing left to play is a normal case, so it is logged as information and a
    // pool level is served instead.
    if (auto level = GetNextEpisodeLevel(episodeId)) return level;
    platform::Log::Info(fmt::format("Episode level is NULL ID {}", episodeId));
    return GetRandomLevel();
}

const std::vector<LevelInfoModel>& ProgressController::GetActiveEpisode() const {
    // Static, so that the reference returned for a missing episode stays valid after the call.
    static const std::vector<LevelInfoModel> none;
    const EpisodePtr& active = activeChapter.Value();
    if (!active) return none;
    const ILevelsEpisodeData* episode = levelsMap->GetEpisode(active->Id());
    return episode ? episode->EpisodeInfo().Levels() : none;
}

bool ProgressController::IsEpisodeComplete(std::int32_t chapterId) {
    auto record = GetEpisodeProgress(chapterId);
    // A stored complete status settles the question, even if the map now holds levels the player
    // has not finished. Otherwise the answer is worked out from the levels, and a force-locked
    // episode also counts as complete because it yields no next level.
    if (record && record->chapterStatus && record->chapterStatus->IsComplete()) return true;
    return GetNextEpisodeLevel(chapterId) == nullptr;
}

void ProgressController::CompleteActiveLevel() {
    // Both handles are copied because CompleteLevel moves counters whose subscribers may activate
    // another level; the message below must still carry the level just completed.
    const LevelPtr level = activeLevel.Value();
    const EpisodePtr episode = activeChapter.Value();
    if (!level || !episode) {
        framework::GameLog::LogError(
            "Level progress: a level completed with no active level or episode; nothing booked");
        return;
    }
    // Booked under the profile's active episode, whatever episode the level belongs to.
    CompleteLevel(episode->Id(), level->Id());
    // Published after the booking, so receivers that read the record or counters see this level
    // included.
    platform::rx::MessageBroker::Default().Publish(LevelEndInfoMessage{level});
}

// The record is made whole (the level marked complete, the next episode unlocked) before the counters
// move: the completed-levels counter asks for a save, and that save must agree with the history.
void ProgressController::CompleteLevel(std::int32_t episodeId, std::int32_t levelId) {
    // A negative id marks an endless level.
    const bool endless = levelId < 0;
    // False when an ordinary level was already complete, so replaying level 7 moves no counter,
    // while replaying endless level -1 still does.
    const bool counts = userProgress->BookLevel(episodeId, levelId, endless);
    if (IsEpisodeComplete(episodeId)) UnlockNextEpisode(episodeId);
    if (counts) userProgress->CountCompletedLevel(endless);
}

// The successor is the next entry in map order, not id + 1: with ids 1, 4, 7 the episode after 4
// is 7. The last episode and an id not in the map give null.
IProgressController::EpisodePtr ProgressController::GetNextEpisode(std::int32_t episodeId) const {
    const auto& episodes = levelsMap->Episodes();
    for (std::size_t i = 0; i < episodes.size(); ++i)
        if (episodes[i].Id() == episodeId)
            return i + 1 < episodes.size() ? EpisodePtr(levelsMap, &episodes[i + 1]) : nullptr;
    return nullptr;
}

bool ProgressController::UnlockNextEpisode(std::int32_t episodeId) {
    auto next = GetNextEpisode(episodeId);
    if (!next) return false;
    userProgress->UnlockEpisode(next->Id());
    return true;
}

std::pair<std::int32_t, std::int32_t> ProgressController::GetEpisodeLevelsStats(std::int32_t chapterId) {
    const ILevelsEpisodeData* episode = levelsMap->GetEpisode(chapterId);
    // The total comes from the map, while the completed count below comes from the player's
    // record; without a record the result is {0, total}.
    const auto total = episode ? static_cast<std::int32_t>(episode->EpisodeInfo().Levels().size()) : 0;
    std::int32_t completed = 0;
    if (auto record = GetEpisodeProgress(chapterId))
        for (const auto& status : record->levels)
            if (status && status->IsComplete()) ++completed;
    return {completed, total};
}

} // namespace rr::game
