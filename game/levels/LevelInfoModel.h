#pragma once

#include "platform/core/FieldVisitor.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rr::game {

// One level as the game reads it.
class ILevelInfoData {
public:
    virtual ~ILevelInfoData() = default;
    virtual std::int32_t Id() const = 0;
    virtual std::int32_t EpisodeId() const = 0;
    virtual const std::string& Title() const = 0;
    virtual const std::string& Scene() const = 0;
    virtual const std::vector<std::string>& Scenes() const = 0;

protected:
    ILevelInfoData() = default;
    ILevelInfoData(const ILevelInfoData&) = default;
    ILevelInfoData& operator=(const ILevelInfoData&) = default;
};

// One authored level; also the shape of a pool level (id -1, title "RandomLevel").
class LevelInfoModel : public ILevelInfoData {
public:
    std::int32_t chapterId = 0;
    std::int32_t id = 0;
    std::string title = "Test Scene";
    std::string scene = "Level_001";
    // Scene variants by level group id (pool levels only).
    std::vector<std::string> scenes;
    bool forceLock = false;

    std::int32_t Id() const override { return id; }
    std::int32_t EpisodeId() const override { return chapterId; }
    const std::string& Title() const override { return title; }
    const std::string& Scene() const override { return scene; }
    const std::vector<std::string>& Scenes() const override { return scenes; }

    void DeclareFields(platform::FieldVisitor& f) {
        f("chapterId", chapterId);
        f("id", id);
        f("title", title);
        f("scene", scene);
        f("scenes", scenes);
        f("forceLock", forceLock);
    }
};

} // namespace rr::game
