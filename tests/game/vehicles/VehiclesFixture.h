#pragma once

#include "framework/gamesystem/GameController.h"
#include "game/profile/PlayerProfileModel.h"
#include "game/profile/UserVehiclesModel.h"
#include "game/resources/IGameResourceController.h"
#include "game/upgrades/IAdsUpgradeController.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "platform/rx/ReactiveProperty.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace rr::game::test {

// A wallet that checks each cost against what is held and applies all or nothing.
class FakeResources final : public framework::GameController, public IGameResourceController {
public:
    // A type that was not put in reads as zero, because operator[] inserts a zero entry on first
    // use, even from the checking methods.
    std::map<ResourceType, std::int32_t> held;
    // Counts successful batches, not single resources: one call with three costs adds one, and a
    // refused call adds nothing.
    int applied = 0;

    void Dispose() override { framework::GameController::Dispose(); }
    const platform::rx::IReadOnlyReactiveProperty<ResourceData>& ResourceChanges() const override {
        return changes;
    }
    bool IsEnoughResources(std::span<const ResourceData> resources) override {
        for (const auto& r : resources)
            if (!r.Increase && held[r.Type] < r.Count) return false;
        return true;
    }
    bool IsEnoughResources(const ResourceData& resource) override {
        return IsEnoughResources(std::span<const ResourceData>(&resource, 1));
    }
    bool TryApplyResources(std::span<const ResourceData> resources) override {
        // The check comes before the first change, so a refused batch leaves held untouched.
        if (!IsEnoughResources(resources)) return false;
        for (const auto& r : resources)
            held[r.Type] += r.Increase ? r.Count : -r.Count;
        ++applied;
        return true;
    }
    bool TryApplyResource(const ResourceData& resource) override {
        return TryApplyResources(std::span<const ResourceData>(&resource, 1));
    }
    ResourceData GetResource(ResourceType type) override { return {false, type, held[type]}; }

private:
    // Keeps its default value, since nothing here sets it; balance changes show in held and
    // applied.
    platform::rx::ReactiveProperty<ResourceData> changes{ResourceData{}};
};

// An offer that tests open and close by hand.
class FakeAdsUpgrade final : public framework::GameController, public IAdsUpgradeController {
public:
    // Declared before data, whose initialiser copies this pointer; members are initialised in
    // declaration order.
    std::shared_ptr<AdsUpgradeModel> record = std::make_shared<AdsUpgradeModel>();

    void Open(std::int32_t vehicleId, std::int32_t level) {
        record->vehicleId = vehicleId;
        record->level = level;
        record->isActive = true;
        // The same record is edited in place, so the pointer equals the one already stored. The
        // forced notification reaches subscribers even though the value compares equal.
        data.SetValueAndForceNotify(record);
    }
    void Dispose() override { framework::GameController::Dispose(); }
    const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<IAdsUpgradeData>>&
    AdsUpgradeData() const override {
        return data;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsUpgradeActive() const override { return active; }
    void Complete() override {}
    void UpdateAdsUpgrade(std::int32_t, std::int32_t) override {}
    void SetUpgradeStatus(bool) override {}

private:
    platform::rx::ReactiveProperty<std::shared_ptr<IAdsUpgradeData>> data{
        std::shared_ptr<IAdsUpgradeData>(record)};
    // Stays false even after Open, which marks only the record as active.
    platform::rx::ReactiveProperty<bool> active{false};
};

// The steps of each level of one part; every step costs `stepCost` Gold.
struct PartSpec {
    VehicleItemType type;
    std::vector<int> stepsPerLevel;
};

// Parts and levels keep the order given. For example, stepsPerLevel {2, 1} at the default cost
// gives a first level of two 10 Gold steps and a second of one, 30 Gold in total. A zero entry
// makes a level without steps.
inline std::shared_ptr<VehicleUpgradesData> MakeTable(const std::vector<PartSpec>& parts,
                                                      std::int32_t stepCost = 10) {
    auto table = std::make_shared<VehicleUpgradesData>();
    for (const auto& part : parts) {
        VehicleUpgradableItem item;
        item.type = part.type;
        for (const int steps : part.stepsPerLevel) {
            UpgradeLevelData level;
            for (int s = 0; s < steps; ++s) {
                ResourcesData cost;
                cost.resourceItems.push_back({false, ResourceType::Gold, stepCost});
                level.upgradeSteps.push_back(cost);
            }
            item.UpgradeLevels.push_back(level);
        }
        table->upgradables.push_back(item);
    }
    return table;
}

inline std::shared_ptr<VehicleItemData> MakeVehicle(std::int32_t id, bool locked,
                                                    std::shared_ptr<VehicleUpgradesData> table,
                                                    std::int32_t priceGold = 100) {
    auto vehicle = std::make_shared<VehicleItemData>();
    vehicle->id = id;
    vehicle->isLocked = locked;
    vehicle->parameters = std::make_shared<VehicleParameters>();
    vehicle->parameters->Price.push_back({false, ResourceType::Gold, priceGold});
    // Only the pointer is moved, so vehicles built from the same table share it and an edit to it
    // shows in each of them.
    vehicle->upgradesConfig = std::move(table);
    return vehicle;
}

inline std::shared_ptr<UserVehiclesModel> OwnedRecord(const std::vector<std::int32_t>& owned,
                                                      std::int32_t active) {
    auto record = std::make_shared<UserVehiclesModel>();
    for (const auto id : owned) {
        auto vehicle = std::make_shared<UserVehicleModel>();
        vehicle->id = id;
        record->vehicles.push_back(vehicle);
    }
    // The active id is not checked against the owned list, so a record may name a vehicle that is
    // not in it.
    record->activeVehicle.SetValue(active);
    return record;
}

} // namespace rr::game::test
