#pragma once

#include "platform/core/Asset.h"

#include <cstdint>
#include <vector>

namespace rr::game {

// Which reward groups a doubled level reward pays again.
struct LevelsRewardsDoubleSettings {
    bool ZombieRewards = false;
    bool SurvivorRewards = false;
    bool LevelRewards = false;

    void DeclareFields(platform::FieldVisitor& f) {
        f("ZombieRewards", ZombieRewards);
        f("SurvivorRewards", SurvivorRewards);
        f("LevelRewards", LevelRewards);
    }
};

class ILevelsRewardsData {
public:
    virtual ~ILevelsRewardsData() = default;
    virtual float GoldPerZombie() const = 0;
    virtual const LevelsRewardsDoubleSettings& DoubleSettings() const = 0;
};

// The level rewards; used as authored (never copied).
class LevelsRewardsConfiguration final : public platform::Asset, public ILevelsRewardsData {
    RR_ASSET(LevelsRewardsConfiguration)

public:
    std::vector<std::int32_t> bossLevels;
    float goldPerZombie = 1.0f;
    LevelsRewardsDoubleSettings doubleSettings;

    float GoldPerZombie() const override { return goldPerZombie; }
    const LevelsRewardsDoubleSettings& DoubleSettings() const override { return doubleSettings; }

    void DeclareFields(platform::FieldVisitor& f) override {
        f("bossLevels", bossLevels);
        f("goldPerZombie", goldPerZombie);
        f("doubleSettings", doubleSettings);
    }
};

} // namespace rr::game
