#include "game/profile/UserLevelsModel.h"

namespace rr::game {

OrderedJson ChapterStatusModel::ToJson() const {
    OrderedJson out = OrderedJson::object();
    out["isComplete"] = isComplete;
    out["isUnlocked"] = isUnlocked;
    return out;
}

void ChapterStatusModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.Member(json, "isComplete", isComplete);
    reader.Member(json, "isUnlocked", isUnlocked);
}

OrderedJson LevelStatusModel::ToJson() const {
    OrderedJson out = OrderedJson::object();
    out["id"] = id;
    out["zombieKilled"] = zombieKilled;
    out["peoplesSaved"] = peoplesSaved;
    out["isComplete"] = isComplete;
    out["isLocked"] = isLocked;
    return out;
}

void LevelStatusModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.Member(json, "id", id);
    reader.Member(json, "zombieKilled", zombieKilled);
    reader.Member(json, "peoplesSaved", peoplesSaved);
    reader.Member(json, "isComplete", isComplete);
    reader.Member(json, "isLocked", isLocked);
}

OrderedJson EpisodeProgressModel::ToJson() const {
    OrderedJson out = OrderedJson::object();
    out["id"] = id;
    out["levels"] = RecordWriter::List(levels);
    out["chapterStatus"] = RecordWriter::Value(chapterStatus);
    return out;
}

void EpisodeProgressModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.Member(json, "id", id);
    reader.ListMember(json, "levels", levels);
    reader.Member(json, "chapterStatus", chapterStatus);
}

std::shared_ptr<EpisodeProgressModel> UserLevelsModel::UnlockEpisode(std::int32_t chapterId) {
    std::shared_ptr<EpisodeProgressModel> episode;
    for (const auto& entry : episodesProgress) {
        if (entry && entry->id == chapterId) {
            episode = entry;
            break;
        }
    }
    if (!episode) {
        episode = std::make_shared<EpisodeProgressModel>();
        episode->id = chapterId;
        episodesProgress.push_back(episode);
    }
    episode->chapterStatus->isUnlocked = true;
    SetActiveEpisode(chapterId);
    return episode;
}

OrderedJson UserLevelsModel::ToJson() const {
    OrderedJson out = OrderedJson::object();
    out["completeLevelsCounter"] = RecordWriter::Cell(completeLevelsCounter);
    out["endlessLevelsCounter"] = RecordWriter::Cell(endlessLevelsCounter);
    out["activeEpisode"] = RecordWriter::Cell(activeEpisode);
    out["episodesProgress"] = RecordWriter::List(episodesProgress);
    return out;
}

void UserLevelsModel::Read(const OrderedJson& json, const RecordReader& reader) {
    // A counter stored as null keeps its cell of 0.
    reader.CellMember(json, "completeLevelsCounter", completeLevelsCounter);
    reader.CellMember(json, "endlessLevelsCounter", endlessLevelsCounter);
    reader.CellMember(json, "activeEpisode", activeEpisode);
    reader.ListMember(json, "episodesProgress", episodesProgress);
}

} // namespace rr::game
