#pragma once

#include "game/profile/ResourceData.h"
#include "game/profile/VehicleUpgradeModel.h"
#include "game/resources/ResourcesData.h"
#include "game/vehicles/SceneObjectResourceHandler.h"
#include "platform/core/Asset.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rr::game {

// One level of one part. The tables are authored and read-only, so the views handed out below point
// into the asset and live as long as it does.
class IUpgradeData {
public:
    virtual ~IUpgradeData() = default;
    virtual float InfluenceValue() const = 0;
    // The number of steps of this level.
    virtual std::int32_t ProgressLimit() const = 0;
    virtual std::span<const ResourcesData> Upgrades() const = 0;
    // The cost of step `step`; none outside the level's steps (no clamping).
    virtual std::optional<std::span<const ResourceData>> GetStepUpgradeCost(std::int32_t step) const = 0;
    // The part's views at this level; the handles keep what they load.
    virtual SceneObjectResourceHandler& DefaultView() const = 0;
    virtual std::span<SceneObjectResourceHandler> Views() const = 0;
};

struct UpgradeLevelData final : IUpgradeData {
    bool useCustomLocation = false;
    std::vector<ResourcesData> upgradeSteps;
    // Load caches, so reading a view through a const table still keeps what it loaded.
    mutable SceneObjectResourceHandler templateResource;
    mutable std::vector<SceneObjectResourceHandler> viewsResources;
    float influenceValue = 0.0f;

    float InfluenceValue() const override { return influenceValue; }
    std::int32_t ProgressLimit() const override { return static_cast<std::int32_t>(upgradeSteps.size()); }
    std::span<const ResourcesData> Upgrades() const override { return upgradeSteps; }
    std::optional<std::span<const ResourceData>> GetStepUpgradeCost(std::int32_t step) const override;
    SceneObjectResourceHandler& DefaultView() const override { return templateResource; }
    std::span<SceneObjectResourceHandler> Views() const override { return viewsResources; }

    void DeclareFields(platform::FieldVisitor& f) {
        f("useCustomLocation", useCustomLocation);
        f("upgradeSteps", upgradeSteps);
        f("templateResource", templateResource);
        f("viewsResources", viewsResources);
        f("influenceValue", influenceValue);
    }
};

class IVehicleUpgradableItem {
public:
    virtual ~IVehicleUpgradableItem() = default;
    virtual const std::string& Title() const = 0;
    virtual VehicleItemType Type() const = 0;
    virtual std::span<const UpgradeLevelData> Levels() const = 0;
    // The level at `step` clamped to the part's levels; null when the part has none.
    virtual const IUpgradeData* GetLevel(std::int32_t step) const = 0;
};

struct VehicleUpgradableItem final : IVehicleUpgradableItem {
    std::string title;
    VehicleItemType type = VehicleItemType::Engine;
    std::vector<UpgradeLevelData> UpgradeLevels;

    const std::string& Title() const override { return title; }
    VehicleItemType Type() const override { return type; }
    std::span<const UpgradeLevelData> Levels() const override { return UpgradeLevels; }
    const IUpgradeData* GetLevel(std::int32_t step) const override;

    void DeclareFields(platform::FieldVisitor& f) {
        f("title", title);
        f("type", type);
        f("UpgradeLevels", UpgradeLevels);
    }
};

// Body and suspension heights at one level of the Wheels part.
struct WheelsUpgradeSettings {
    float bodyComYOffset = 0.0f;
    float suspensionYOffset = 0.0f;

    void DeclareFields(platform::FieldVisitor& f) {
        f("bodyComYOffset", bodyComYOffset);
        f("suspensionYOffset", suspensionYOffset);
    }
};

class IVehicleUpgradeData {
public:
    virtual ~IVehicleUpgradeData() = default;
    // The number of upgradable parts, not the levels of one part.
    virtual std::int32_t LevelsCount() const = 0;
    virtual std::span<const game::WheelsUpgradeSettings> WheelsUpgradeSettings() const = 0;
    virtual std::span<const VehicleUpgradableItem> VehicleUpgrades() const = 0;
    // The first entry of that part; null (with a warning) when the table has none.
    virtual const IVehicleUpgradableItem* GetUpgrade(VehicleItemType type) const = 0;
    virtual const IUpgradeData* GetUpgradeLevel(VehicleItemType type, std::int32_t level) const = 0;
};

// The upgrade table of one vehicle.
class VehicleUpgradesData final : public platform::Asset, public IVehicleUpgradeData {
    RR_ASSET(VehicleUpgradesData)

public:
    std::vector<VehicleUpgradableItem> upgradables;
    std::vector<game::WheelsUpgradeSettings> wheelsUpgradesSettings;

    std::int32_t LevelsCount() const override { return static_cast<std::int32_t>(upgradables.size()); }
    std::span<const game::WheelsUpgradeSettings> WheelsUpgradeSettings() const override {
        return wheelsUpgradesSettings;
    }
    std::span<const VehicleUpgradableItem> VehicleUpgrades() const override { return upgradables; }
    const IVehicleUpgradableItem* GetUpgrade(VehicleItemType type) const override;
    const IUpgradeData* GetUpgradeLevel(VehicleItemType type, std::int32_t level) const override;

    void DeclareFields(platform::FieldVisitor& f) override {
        f("upgradables", upgradables);
        f("wheelsUpgradesSettings", wheelsUpgradesSettings);
    }
};

} // namespace rr::game
