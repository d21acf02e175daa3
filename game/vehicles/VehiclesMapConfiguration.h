#pragma once

#include "game/utils/ResourceItem.h"
#include "game/vehicles/VehicleParameters.h"
#include "game/vehicles/VehicleUpgradesData.h"
#include "platform/core/Asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rr::game {

class IVehicleItemData {
public:
    virtual ~IVehicleItemData() = default;
    virtual std::int32_t Id() const = 0;
    virtual bool IsLocked() const = 0;
    virtual std::int32_t UnlockAtLevel() const = 0;
    virtual std::shared_ptr<VehicleParameters> Parameters() const = 0;
    // The part upgrade table; null when none is authored.
    virtual std::shared_ptr<IVehicleUpgradeData> UpgradesData() const = 0;
    virtual const std::string& VehicleName() const = 0;
    // The authored view templates (loaded once, then kept); the view components on them belong to
    // the menu and the level, which take them with GetComponent.
    virtual platform::Ref<platform::GameObject> VehicleSelectorView() = 0;
    virtual platform::Ref<platform::GameObject> VehicleView() = 0;
};

// One vehicle of the shop.
class VehicleItemData final : public platform::Asset, public IVehicleItemData {
    RR_ASSET(VehicleItemData)

public:
    static constexpr const char* SelectorViewsFolder = "VehiclesSelectorViews";
    static constexpr const char* VehicleViewsFolder = "VehiclesPrefabs/Vehicles";
    static constexpr const char* PartViewsFolder = "VehiclesPrefabs";

    std::int32_t id = 0;
    std::string vehicleName;
    bool isLocked = false;
    std::int32_t unlockAtLevel = 0;
    ResourceItem vehicleTemplateResource{VehicleViewsFolder};
    ResourceItem viewResource{SelectorViewsFolder};
    std::shared_ptr<VehicleParameters> parameters;
    std::shared_ptr<VehicleUpgradesData> upgradesConfig;

    std::int32_t Id() const override { return id; }
    bool IsLocked() const override { return isLocked; }
    std::int32_t UnlockAtLevel() const override { return unlockAtLevel; }
    std::shared_ptr<VehicleParameters> Parameters() const override { return parameters; }
    std::shared_ptr<IVehicleUpgradeData> UpgradesData() const override { return upgradesConfig; }
    const std::string& VehicleName() const override { return vehicleName; }
    platform::Ref<platform::GameObject> VehicleSelectorView() override { return viewResource.Value(); }
    platform::Ref<platform::GameObject> VehicleView() override { return vehicleTemplateResource.Value(); }

    // Editor only: empty view folders get their defaults, and the part views of every part but the
    // weapon are kept under "VehiclesPrefabs/<vehicleName>" unless a level asks for its own folder.
    void OnValidate();

    void DeclareFields(platform::FieldVisitor& f) override {
        f("id", id);
        f("vehicleName", vehicleName);
        f("isLocked", isLocked);
        f("unlockAtLevel", unlockAtLevel);
        f("vehicleTemplateResource", vehicleTemplateResource);
        f("viewResource", viewResource);
        f("parameters", parameters);
        f("upgradesConfig", upgradesConfig);
    }
};

class IVehiclesMapData {
public:
    virtual ~IVehiclesMapData() = default;
    virtual const std::vector<std::shared_ptr<VehicleItemData>>& Vehicles() const = 0;
    // Writes "Requesting id :: <id>" to the log on every call; null for an unknown id.
    virtual std::shared_ptr<IVehicleItemData> GetVehicle(std::int32_t id) const = 0;
};

// The vehicles in shop order; used as authored (never copied).
class VehiclesMapConfiguration final : public platform::Asset, public IVehiclesMapData {
    RR_ASSET(VehiclesMapConfiguration)

public:
    std::vector<std::shared_ptr<VehicleItemData>> vehicles;

    const std::vector<std::shared_ptr<VehicleItemData>>& Vehicles() const override { return vehicles; }
    // The lookup is built on the first call; of two vehicles with one id the first is found.
    std::shared_ptr<IVehicleItemData> GetVehicle(std::int32_t id) const override;

    // Editor only: logs every id that two or more vehicles share.
    void OnValidate() const;

    void DeclareFields(platform::FieldVisitor& f) override { f("vehicles", vehicles); }

private:
    mutable std::unordered_map<std::int32_t, std::shared_ptr<VehicleItemData>> vehicleMap;
    mutable bool vehicleMapBuilt = false;
};

} // namespace rr::game
