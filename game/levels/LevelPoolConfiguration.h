#pragma once

#include "game/levels/LevelInfoModel.h"
#include "platform/core/Asset.h"

#include <cstdint>
#include <vector>

namespace rr::game {

class LevelPoolHolder {
public:
    std::vector<LevelInfoModel> levels;
    void DeclareFields(platform::FieldVisitor& f) { f("levels", levels); }
};

// One step of the pool rotation.
class PoolRuleModel {
public:
    std::int32_t poolId = 0;
    std::int32_t avaliablePools = 0;
    void DeclareFields(platform::FieldVisitor& f) {
        f("poolId", poolId);
        f("avaliablePools", avaliablePools);
    }
};

// The random level pools, shared by every copy of the levels map.
class LevelPoolConfiguration final : public platform::Asset {
    RR_ASSET(LevelPoolConfiguration)

public:
    std::vector<LevelPoolHolder> mainPool;
    std::vector<PoolRuleModel> poolRules;

    void DeclareFields(platform::FieldVisitor& f) override {
        f("mainPool", mainPool);
        f("poolRules", poolRules);
    }
};

} // namespace rr::game
