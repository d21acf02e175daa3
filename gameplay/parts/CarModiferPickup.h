#pragma once

#include "game/vehicles/VehicleUpgradeData.h"
#include "game/vehicles/VehicleUpgradesData.h"
#include "gameplay/parts/CarModiferPickupBase.h"
#include "gameplay/vehicle/VehicleLinks.h"
#include "platform/core/GameObject.h"
#include "platform/rx/CompositeDisposable.h"

#include <map>
#include <memory>
#include <vector>

namespace rr::gameplay {

// At the root of a vehicle model: spawns the views of each part's current level under the model's
// attachment points and swaps them when an upgrade changes a part's level.
class CarModiferPickup : public CarModiferPickupBase {
    RR_COMPONENT(CarModiferPickup)

public:
    // Pooled lists of the views one refresh spawned.
    using SpawnedList = std::vector<platform::Ref<platform::Transform>>;

    bool autoVehicleId = true;
    bool refreshOnStart = true;
    platform::Ref<VehicleLinks> vehicleLinks;
    platform::Ref<platform::GameObject> EnableOnUpgrade;
    platform::rx::CompositeDisposable compositeDisposable;
    // The last part level seen per part.
    std::map<game::VehicleItemType, std::int32_t> upgradeLevels;

    void RefreshAllUpgrades() override;
    void RefreshUpgrade(game::VehicleItemType upgradeType, bool animate) override;
    void ClearAllUpgrades() override;
    void ClearUpgrade(game::VehicleItemType upgradeType) override;

    // True for the first record of a part and for a record that changes its level.
    bool ValidateUpgrade(const game::VehicleUpgradeData& record);
    // Restarts the upgrade effect.
    void UpgradeFX();
    // The vehicle's upgrade entry of that part at that level; null when the map has none.
    const game::IUpgradeData* GetUpgradeData(std::int32_t id, game::VehicleItemType type, std::int32_t level) const;
    std::shared_ptr<SpawnedList> ApplyUpgrade(const game::IUpgradeData& data, game::VehicleItemType type,
                                              std::int32_t level);
    // Plays the assembly of each spawned view, outside levels only.
    void AnimateUpgradePart(const SpawnedList& spawned);

    // Back to its pool.
    static void DestroySmart(const platform::Ref<platform::GameObject>& object);

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyWheelHeights(std::int32_t level);
};

} // namespace rr::gameplay
