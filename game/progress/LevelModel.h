/*
 * Pairs a level's description with its completion status behind a read-only interface. Both
 * accessors return references into the objects held by the model's pointers.
 */
#pragma once

#include "game/levels/LevelInfoModel.h"
#include "game/profile/UserLevelsModel.h"

#include <memory>

namespace rr::game {

class ILevelData {
public:
    virtual ~ILevelData() = default;
    virtual const ILevelInfoData& LevelInfo() const = 0;
    virtual const ILevelStatusData& LevelStatistics() const = 0;
};

// A level with its status record.
class LevelModel final : public ILevelData {
public:
    // Must not be set to null: LevelInfo() dereferences it without a check.
    std::shared_ptr<LevelInfoModel> Level = std::make_shared<LevelInfoModel>();
    std::shared_ptr<LevelStatusModel> Status = std::make_shared<LevelStatusModel>();

    const ILevelInfoData& LevelInfo() const override { return *Level; }
    const ILevelStatusData& LevelStatistics() const override { return *Status; }
};

} // namespace rr::game
