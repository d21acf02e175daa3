#pragma once

#include "game/levels/LevelInfoModel.h"
#include "platform/core/FieldVisitor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rr::game {

// An episode's description and its levels in play order.
class LevelChapterInfoModel {
public:
    std::int32_t id = 0;
    std::string title = "Test Chapter";
    std::string description = "Description EMPTY";
    std::vector<LevelInfoModel> levels;
    bool isUnlocked = false;
    bool isForceLocked = false;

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

protected:
    ILevelsEpisodeData() = default;
    ILevelsEpisodeData(const ILevelsEpisodeData&) = default;
    ILevelsEpisodeData& operator=(const ILevelsEpisodeData&) = default;
};

// One episode of the levels map.
class LevelEpisodeModel : public ILevelsEpisodeData {
public:
    static constexpr const char* levelViewsLocation = "LevelsEpisodesViews";

    LevelChapterInfoModel chapterInfo;

    std::int32_t Id() const override { return chapterInfo.id; }
    const LevelChapterInfoModel& EpisodeInfo() const override { return chapterInfo; }

    void DeclareFields(platform::FieldVisitor& f) { f("chapterInfo", chapterInfo); }
};

} // namespace rr::game
