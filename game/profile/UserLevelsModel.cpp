/*
 * Saves and loads the level history and unlocks episodes in it. The root record holds the
 * counters, the active episode and a list of episodes, and each episode nests its level records
 * and one chapter status. Within a class, Write and Read must keep the same keys, or a value
 * written under one name is not found under the other.
 */
#include "game/profile/UserLevelsModel.h"

namespace rr::game {

void ChapterStatusModel::Write(RecordWriter& w) const {
    w.BeginObject();
    w.Member("isComplete", isComplete);
    w.Member("isUnlocked", isUnlocked);
    w.EndObject();
}

void ChapterStatusModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.Member(json, "isComplete", isComplete);
    reader.Member(json, "isUnlocked", isUnlocked);
}

void LevelStatusModel::Write(RecordWriter& w) const {
    w.BeginObject();
    w.Member("id", id);
    w.Member("zombieKilled", zombieKilled);
    w.Member("peoplesSaved", peoplesSaved);
    w.Member("isComplete", isComplete);
    w.Member("isLocked", isLocked);
    w.EndObject();
}

void LevelStatusModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.KeyMember(json, "id", id);
    reader.CountMember(json, "zombieKilled", zombieKilled);
    reader.CountMember(json, "peoplesSaved", peoplesSaved);
    reader.Member(json, "isComplete", isComplete);
    reader.Member(json, "isLocked", isLocked);
}

void EpisodeProgressModel::Write(RecordWriter& w) const {
    w.BeginObject();
    w.Member("id", id);
    w.List("levels", levels);
    w.Member("chapterStatus", chapterStatus);
    w.EndObject();
}

void EpisodeProgressModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.KeyMember(json, "id", id);
    reader.ListMember(json, "levels", levels);
    reader.Member(json, "chapterStatus", chapterStatus);
}

std::shared_ptr<EpisodeProgressModel> UserLevelsModel::UnlockEpisode(std::int32_t chapterId) {
    std::shared_ptr<EpisodeProgressModel> episode;
    for (const auto& entry : episodesProgress) {
        // Null entries are skipped, and if an id appears twice the first entry is used.
        if (entry && entry->id == chapterId) {
            episode = entry;
            break;
        }
    }
    // A new episode goes to the end of the list, which keeps creation order: unlocking 3 with
    // episodes 1 and 2 present gives 1, 2, 3. Its chapter status already exists through the field
    // initialiser.
    if (!episode) {
        episode = std::make_shared<EpisodeProgressModel>();
        episode->id = chapterId;
        episodesProgress.push_back(episode);
    }
    episode->chapterStatus->isUnlocked = true;
    // Comes last so that whoever observes the active episode finds its entry already in the list
    // and unlocked.
    SetActiveEpisode(chapterId);
    return episode;
}

void UserLevelsModel::Write(RecordWriter& w) const {
    w.BeginObject();
    w.Cell("completeLevelsCounter", completeLevelsCounter);
    w.Cell("endlessLevelsCounter", endlessLevelsCounter);
    w.Cell("activeEpisode", activeEpisode);
    w.List("episodesProgress", episodesProgress);
    w.EndObject();
}

void UserLevelsModel::Read(const OrderedJson& json, const RecordReader& reader) {
    // Marks the id cache stale before the episodes are reloaded; otherwise a lookup could return
    // level records that are no longer in the list.
    levelsCacheBuilt = false;
    // A counter stored as null keeps its cell of 0.
    reader.CountCellMember(json, "completeLevelsCounter", completeLevelsCounter);
    reader.CountCellMember(json, "endlessLevelsCounter", endlessLevelsCounter);
    reader.CellMember(json, "activeEpisode", activeEpisode);
    reader.ListMember(json, "episodesProgress", episodesProgress);
}

} // namespace rr::game
