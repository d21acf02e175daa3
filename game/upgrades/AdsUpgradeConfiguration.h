/*
 * Holds the two numbers of the rewarded upgrade offer in one asset and exposes them through two
 * interfaces, one for reading and one that can also write. Both work on the same fields, so a
 * value set through the writer is what the next read returns.
 */
#pragma once

#include "platform/core/Asset.h"

#include <cstdint>

namespace rr::game {

// Read-only view for code that must not change the offer.
class IAdsUpgradeConfiguration {
public:
    virtual ~IAdsUpgradeConfiguration() = default;
    virtual std::int32_t UpgradePeriod() const = 0;
    virtual std::int32_t StartLevel() const = 0;
};

// Where remote settings write the two numbers; setting only stores them.
class IAdsUpgradeDataWriter {
public:
    virtual ~IAdsUpgradeDataWriter() = default;
    // Declared in both interfaces with the same signature, so the single override in the asset
    // serves both.
    virtual std::int32_t UpgradePeriod() const = 0;
    virtual void SetUpgradePeriod(std::int32_t value) = 0;
    virtual std::int32_t StartLevel() const = 0;
    virtual void SetStartLevel(std::int32_t value) = 0;
};

// The rewarded free-upgrade offer: first offered at `startLevel`, then every `upgradePeriod` steps.
class AdsUpgradeConfiguration final : public platform::Asset,
                                      public IAdsUpgradeConfiguration,
                                      public IAdsUpgradeDataWriter {
    RR_ASSET(AdsUpgradeConfiguration)

public:
    // With both defaults at 7, the offer falls at 7, 14, 21 and so on.
    std::int32_t startLevel = 7;
    std::int32_t upgradePeriod = 7;

    std::int32_t UpgradePeriod() const override { return upgradePeriod; }
    std::int32_t StartLevel() const override { return startLevel; }
    void SetUpgradePeriod(std::int32_t value) override { upgradePeriod = value; }
    void SetStartLevel(std::int32_t value) override { startLevel = value; }

    void DeclareFields(platform::FieldVisitor& f) override {
        f("startLevel", startLevel);
        f("upgradePeriod", upgradePeriod);
    }
};

} // namespace rr::game
