#pragma once

#include "game/profile/RecordJson.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace rr::game {

class IChapterStatusData {
public:
    virtual ~IChapterStatusData() = default;
    virtual bool IsComplete() const = 0;
    virtual bool IsUnlocked() const = 0;
};

class ILevelStatusData {
public:
    virtual ~ILevelStatusData() = default;
    virtual std::int32_t ZombieKilled() const = 0;
    virtual std::int32_t PeoplesSaved() const = 0;
    virtual bool IsComplete() const = 0;
    virtual bool IsLocked() const = 0;
    virtual std::int32_t Id() const = 0;
};

class ChapterStatusModel final : public IChapterStatusData {
public:
    bool isComplete = false;
    bool isUnlocked = false;

    bool IsComplete() const override { return isComplete; }
    bool IsUnlocked() const override { return isUnlocked; }

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);
};

class LevelStatusModel final : public ILevelStatusData {
public:
    std::int32_t id = 0;
    std::int32_t zombieKilled = 0;
    std::int32_t peoplesSaved = 0;
    bool isComplete = false;
    bool isLocked = true;

    std::int32_t ZombieKilled() const override { return zombieKilled; }
    std::int32_t PeoplesSaved() const override { return peoplesSaved; }
    bool IsComplete() const override { return isComplete; }
    bool IsLocked() const override { return isLocked; }
    std::int32_t Id() const override { return id; }

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);
};

// One unlocked episode: its completed levels in completion order.
class EpisodeProgressModel final {
public:
    std::int32_t id = -1;
    std::vector<std::shared_ptr<LevelStatusModel>> levels;
    std::shared_ptr<ChapterStatusModel> chapterStatus = std::make_shared<ChapterStatusModel>();

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);
};

// The level-history part of the profile as the progress service sees it.
class IUserLevelsData {
public:
    virtual ~IUserLevelsData() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& CompleteLevelsCount() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& EndlessLevelCount() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& ActiveEpisode() const = 0;
    // The episode's progress entry, made when missing, marked unlocked; it becomes the active episode.
    virtual std::shared_ptr<EpisodeProgressModel> UnlockEpisode(std::int32_t chapterId) = 0;
    // Episode progress records in the order they were made.
    virtual const std::vector<std::shared_ptr<EpisodeProgressModel>>& Progress() const = 0;
    // Books a completed level; an authored level already complete is not counted again. The counters
    // move last, once the level's status record is complete, so whoever the counters notify (the
    // save) sees the whole record.
    void CompleteLevel(std::int32_t chapterId, std::int32_t levelId, bool isEndlessLevel) {
        if (BookLevel(chapterId, levelId, isEndlessLevel)) CountCompletedLevel(isEndlessLevel);
    }
    // The first half: marks the level complete in the episode's record (made and unlocked when
    // missing); true when the completion counts (not an authored level already complete).
    virtual bool BookLevel(std::int32_t chapterId, std::int32_t levelId, bool isEndlessLevel) = 0;
    // The second half: one more completed level (and endless level). The endless counter moves first,
    // so the completed-levels counter, which asks for a save, moves when both are whole.
    virtual void CountCompletedLevel(bool isEndlessLevel) = 0;
    // The status record of a level id over every episode, or null.
    virtual std::shared_ptr<LevelStatusModel> GetLevel(std::int32_t levelId) = 0;
};

// Saved as "LEVELS_HISTORY".
class UserLevelsModel final : public IUserLevelsData {
public:
    platform::rx::ReactiveProperty<std::int32_t> completeLevelsCounter{0};
    platform::rx::ReactiveProperty<std::int32_t> endlessLevelsCounter{0};
    platform::rx::ReactiveProperty<std::int32_t> activeEpisode{0};
    std::vector<std::shared_ptr<EpisodeProgressModel>> episodesProgress;

    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& CompleteLevelsCount() const override {
        return completeLevelsCounter;
    }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& EndlessLevelCount() const override {
        return endlessLevelsCounter;
    }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& ActiveEpisode() const override {
        return activeEpisode;
    }
    std::shared_ptr<EpisodeProgressModel> UnlockEpisode(std::int32_t chapterId) override;
    const std::vector<std::shared_ptr<EpisodeProgressModel>>& Progress() const override {
        return episodesProgress;
    }
    // Completion and lookup are defined in game/progress/UserLevelsRecord.cpp.
    using IUserLevelsData::CompleteLevel;
    bool BookLevel(std::int32_t chapterId, std::int32_t levelId, bool isEndlessLevel) override;
    void CountCompletedLevel(bool isEndlessLevel) override;
    std::shared_ptr<LevelStatusModel> GetLevel(std::int32_t levelId) override;
    void SetActiveEpisode(std::int32_t chapterId) { activeEpisode.SetValue(chapterId); }

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);

private:
    // Status records by level id; built on first use, kept up to date by CompleteLevel, never saved.
    std::unordered_map<std::int32_t, std::shared_ptr<LevelStatusModel>> levelsCache;
    bool levelsCacheBuilt = false;
};

} // namespace rr::game
