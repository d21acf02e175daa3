#pragma once

#include "game/levels/LevelInfoModel.h"
#include "game/utils/ResourceItem.h"
#include "platform/core/FieldVisitor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rr::game {

class IEpisodeInfoData {
public:
    virtual ~IEpisodeInfoData() = default;
    virtual bool IsUnlocked() const = 0;
    virtual const std::vector<LevelInfoModel>& Levels() const = 0;
    virtual const std::string& Title() const = 0;
    virtual std::int32_t Id() const = 0;
    virtual bool IsForceLocked() const = 0;
    virtual const std::string& Description() const = 0;

protected:
    IEpisodeInfoData() = default;
    IEpisodeInfoData(const IEpisodeInfoData&) = default;
    IEpisodeInfoData& operator=(const IEpisodeInfoData&) = default;
};

// An episode's description and its levels in play order.
class LevelChapterInfoModel : public IEpisodeInfoData {
public:
    std::int32_t id = 0;
    std::string title = "Test Chapter";
    std::string description = "Description EMPTY";
    std::vector<LevelInfoModel> levels;
    bool isUnlocked = false;
    bool isForceLocked = false;

    // The authored flag; the game decides unlocking from the player's progress.
    bool IsUnlocked() const override { return isUnlocked; }
    const std::vector<LevelInfoModel>& Levels() const override { return levels; }
    const std::string& Title() const override { return title; }
    std::int32_t Id() const override { return id; }
    bool IsForceLocked() const override { return isForceLocked; }
    const std::string& Description() const override { return description; }

    void DeclareFields(platform::FieldVisitor& f) {
        f("id", id);
        f("title", title);
        f("description", description);
        f("levels", levels);
        f("isUnlocked", isUnlocked);
        f("isForceLocked", isForceLocked);
    }
};

class ILevelsEpisodeData {
public:
    virtual ~ILevelsEpisodeData() = default;
    virtual std::int32_t Id() const = 0;
    virtual const LevelChapterInfoModel& EpisodeInfo() const = 0;
    // The handle of the episode's card in the episode selector.
    virtual ResourceItem& EpisodeViewResource() const = 0;
    // The card's component T (the card type belongs to the menu); empty when it cannot be loaded.
    template <class T>
    platform::Ref<T> EpisodeView() const {
        return EpisodeViewResource().Load<T>();
    }

protected:
    ILevelsEpisodeData() = default;
    ILevelsEpisodeData(const ILevelsEpisodeData&) = default;
    ILevelsEpisodeData& operator=(const ILevelsEpisodeData&) = default;
};

// One episode of the levels map.
class LevelEpisodeModel : public ILevelsEpisodeData {
public:
    static constexpr const char* levelViewsLocation = "LevelsEpisodesViews";

    // Loading the card keeps it in the handle, also through a read-only episode.
    mutable ResourceItem episodeViewResource{levelViewsLocation};
    LevelChapterInfoModel chapterInfo;

    std::int32_t Id() const override { return chapterInfo.id; }
    const LevelChapterInfoModel& EpisodeInfo() const override { return chapterInfo; }
    ResourceItem& EpisodeViewResource() const override { return episodeViewResource; }

    void DeclareFields(platform::FieldVisitor& f) {
        f("episodeViewResource", episodeViewResource);
        f("chapterInfo", chapterInfo);
    }
};

} // namespace rr::game
