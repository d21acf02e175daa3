#pragma once

#include "game/profile/ResourceData.h"
#include "platform/core/Asset.h"

#include <cstdint>
#include <memory>

namespace rr::game {

class IIdleUpgradeCost {
public:
    virtual ~IIdleUpgradeCost() = default;
    // The price (a decrease) of reaching `level`.
    virtual ResourceData CalculateUpgradeCost(std::int32_t level) const = 0;
};

// The price formula, in single precision: start count × (1 + coefficient)^(level − 1), rounded half
// to even. A start count of 0 or below prices every level at 0.
class IdleUpgradeCost final : public platform::Asset, public IIdleUpgradeCost {
    RR_ASSET(IdleUpgradeCost)

public:
    ResourceData startCost{false, ResourceType::Gold, 100};
    float rewardCoefficient = 0.05f;

    ResourceData CalculateUpgradeCost(std::int32_t level) const override;

    void DeclareFields(platform::FieldVisitor& f) override {
        f("startCost", startCost);
        f("rewardCoefficient", rewardCoefficient);
    }
};

class IIdleUpgradeReward {
public:
    virtual ~IIdleUpgradeReward() = default;
    // The reward (an increase) for `afkTime` seconds away at idle level `level`.
    virtual ResourceData CalculateReward(std::int32_t level, std::int64_t afkTime) const = 0;
};

// The reward formula: (start count + level × additional) per whole interval away, at least one
// interval, counting no further than `maxRewardInteval` seconds.
class IdleUpgradeReward final : public platform::Asset, public IIdleUpgradeReward {
    RR_ASSET(IdleUpgradeReward)

public:
    ResourceData startReward;
    std::int32_t additionalReward = 10;
    std::int64_t rewardInterval = 3600;
    std::int64_t maxRewardInteval = 86400;

    ResourceData CalculateReward(std::int32_t level, std::int64_t afkTime) const override;

    void DeclareFields(platform::FieldVisitor& f) override {
        f("startReward", startReward);
        f("additionalReward", additionalReward);
        f("rewardInterval", rewardInterval);
        f("maxRewardInteval", maxRewardInteval);
    }
};

class IIdleUpgradeConfiguration {
public:
    virtual ~IIdleUpgradeConfiguration() = default;
    virtual std::int32_t MinOutOfKeyboardSeconds() const = 0;
    virtual std::shared_ptr<IIdleUpgradeReward> UpgradeReward() const = 0;
    virtual std::shared_ptr<IIdleUpgradeCost> UpgradeCost() const = 0;
};

class IdleUpgradeConfiguration final : public platform::Asset, public IIdleUpgradeConfiguration {
    RR_ASSET(IdleUpgradeConfiguration)

public:
    std::int32_t minOutOfKeyboardSeconds = 3600;
    std::shared_ptr<IdleUpgradeReward> upgradeReward;
    std::shared_ptr<IdleUpgradeCost> upgradeCost;

    std::int32_t MinOutOfKeyboardSeconds() const override { return minOutOfKeyboardSeconds; }
    std::shared_ptr<IIdleUpgradeReward> UpgradeReward() const override { return upgradeReward; }
    std::shared_ptr<IIdleUpgradeCost> UpgradeCost() const override { return upgradeCost; }

    void DeclareFields(platform::FieldVisitor& f) override {
        f("minOutOfKeyboardSeconds", minOutOfKeyboardSeconds);
        f("upgradeReward", upgradeReward);
        f("upgradeCost", upgradeCost);
    }
};

} // namespace rr::game
