/*
 * Holds the authored reward settings for levels and exposes them through a read-only interface.
 * Simple settings are returned as stored; the gold target and the rewards are worked out per level
 * number from two option lists. Reward calls take the random generator as a parameter, so a caller
 * can supply its own in place of the default.
 */
#pragma once

#include "game/rewards/LevelRewardsOption.h"
#include "game/rewards/RewardItem.h"
#include "platform/core/Asset.h"

#include <cstdint>
#include <vector>

namespace rr::game {

// Which reward groups a doubled level reward pays again.
struct LevelsRewardsDoubleSettings {
    // All three flags start false, so a group is paid again only where the data turns it on.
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
    virtual const std::vector<std::int32_t>& BossLevels() const = 0;
    // The first covering option's target; 1000 when none covers the number.
    virtual std::int32_t GetLevelGoldTarget(std::int32_t levelNum) const = 0;
    // Every covering option's rolls, summed; each call rolls anew.
    virtual RewardsMap GetLevelRewards(std::int32_t completedLevel,
                                       platform::Random& random = platform::Random::Default()) const = 0;
    // One survivor's reward; callers roll once per survivor and add the results.
    virtual RewardsMap GetSurvivorRewards(std::int32_t completedLevel,
                                          platform::Random& random = platform::Random::Default()) const = 0;
};

// The level rewards; used as authored (never copied).
class LevelsRewardsConfiguration final : public platform::Asset, public ILevelsRewardsData {
    RR_ASSET(LevelsRewardsConfiguration)

public:
    std::vector<std::int32_t> bossLevels;
    float goldPerZombie = 1.0f;
    LevelsRewardsDoubleSettings doubleSettings;
    // Order matters for the gold target, which takes the first covering option; the reward rolls
    // add up every covering one.
    std::vector<LevelRewardsOption> levelRewardsOptions;
    // Same shape as the level list, but GetLevelGoldTarget does not read it, so a GoldToCollect
    // set here does not change the target.
    std::vector<LevelRewardsOption> perSurvivorRewardsOptions;

    float GoldPerZombie() const override { return goldPerZombie; }
    // Returns a reference into the asset, so it must not be kept longer than the asset lives.
    const LevelsRewardsDoubleSettings& DoubleSettings() const override { return doubleSettings; }
    const std::vector<std::int32_t>& BossLevels() const override { return bossLevels; }
    std::int32_t GetLevelGoldTarget(std::int32_t levelNum) const override;
    RewardsMap GetLevelRewards(std::int32_t completedLevel,
                               platform::Random& random = platform::Random::Default()) const override;
    RewardsMap GetSurvivorRewards(std::int32_t completedLevel,
                                  platform::Random& random = platform::Random::Default()) const override;

    void DeclareFields(platform::FieldVisitor& f) override {
        f("bossLevels", bossLevels);
        f("goldPerZombie", goldPerZombie);
        f("doubleSettings", doubleSettings);
        f("levelRewardsOptions", levelRewardsOptions);
        f("perSurvivorRewardsOptions", perSurvivorRewardsOptions);
    }

private:
    // Takes its list as a parameter, so the level and survivor rolls cannot drift apart in how
    // they sum.
    static RewardsMap RewardsFrom(const std::vector<LevelRewardsOption>& options, std::int32_t levelNum,
                                  platform::Random& random);
};

} // namespace rr::game
