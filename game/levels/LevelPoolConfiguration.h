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
    // The authoring picker for poolId.
    std::vector<std::int32_t> poolsCount;

    void SetAvaliablePools(std::int32_t value) { avaliablePools = value; }
    // 0 .. avaliablePools - 1.
    const std::vector<std::int32_t>& ValueRulesCount() {
        poolsCount.clear();
        for (std::int32_t i = 0; i < avaliablePools; ++i)
            poolsCount.push_back(i);
        return poolsCount;
    }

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

    static constexpr std::int32_t kPoolLevelId = -1;
    static constexpr const char* kPoolLevelTitle = "RandomLevel";

    // Authoring check: every rule learns the pool count, and every pool level gets the pool id -1 and
    // the title "RandomLevel", which is how progress tells an endless level.
    void OnValidate();

    void DeclareFields(platform::FieldVisitor& f) override {
        f("mainPool", mainPool);
        f("poolRules", poolRules);
    }
};

} // namespace rr::game
