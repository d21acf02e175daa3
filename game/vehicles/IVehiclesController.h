#pragma once

#include "game/vehicles/VehicleState.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace rr::game {

class IUserVehicleData;
class IVehicleItemData;
class IVehicleUpgradeData;
struct ResourceData;
struct VehicleUpgradeData;
struct VehicleUpgradeModel;
enum class VehicleItemType : std::uint8_t;

// The garage's rules: owned vehicles, the active one, buying, and part-upgrade steps.
class IVehiclesController : public platform::rx::IDisposable {
public:
    virtual const std::vector<std::int32_t>& VehiclesIds() const = 0;
    // Mirrors the record's active vehicle; only the controller sets it.
    virtual platform::rx::ReactiveProperty<std::int32_t>& ActiveVehicle() = 0;
    // The id of the vehicle bought last.
    virtual platform::rx::ReactiveProperty<std::int32_t>& VehicleUnlocked() = 0;
    // The profile-wide count of applied upgrade steps.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& UpgradeLevel() const = 0;
    // The last applied step; set with notification forced on every step.
    virtual platform::rx::ReactiveProperty<VehicleUpgradeData>& LastVehicleUpgrade() = 0;
    virtual VehicleState GetVehicleState(std::int32_t vehicleId) = 0;
    virtual void ActivateVehicle(std::int32_t id) = 0;
    // Owned when the controller was built.
    virtual bool IsVehicleAvailable(std::int32_t vehicleId) = 0;
    virtual bool IsVehicleLocked(std::int32_t vehicleId) = 0;
    virtual bool IsUpgradeAvailable(std::int32_t vehicleId, VehicleItemType upgrade, bool checkResources) = 0;
    // A free step checks and charges nothing.
    virtual bool TryApplyUpgradeStep(std::int32_t vehicleId, VehicleItemType upgrade, bool free) = 0;
    virtual bool UnlockVehicle(std::int32_t vehicleId) = 0;
    // Owned now.
    virtual bool IsVehicleUnlocked(std::int32_t vehicleId) = 0;
    virtual void ApplyUpgrade(std::int32_t vehicleId, VehicleItemType upgrade, std::int32_t progress,
                              std::int32_t levelProgress) = 0;
    // The first Available vehicle in map order; -1 when there is none.
    virtual std::int32_t GetNextUnlockedVehicle() = 0;
    // The upgrade level of the vehicle's milestone: the steps of every vehicle before it in the map.
    virtual std::int32_t GetVehicleUnlockLevel(std::int32_t vehicleId) = 0;
    virtual std::shared_ptr<IUserVehicleData> GetUnlockedVehicle(std::int32_t id) = 0;
    virtual std::shared_ptr<IVehicleItemData> GetVehicle(std::int32_t id) = 0;
    virtual std::shared_ptr<IVehicleItemData> GetActiveVehicle() = 0;
    virtual std::shared_ptr<IVehicleUpgradeData> GetUpgrades(std::int32_t vehicleId) = 0;
    virtual VehicleUpgradeModel GetVehicleUpgrades(std::int32_t vehicleId, VehicleItemType itemType) = 0;
    // The cost of the part's next step; none at the last level or outside the level's steps.
    virtual std::optional<std::span<const ResourceData>> GetVehicleUpgradeCost(std::int32_t vehicleId,
                                                                               VehicleItemType itemType) = 0;
    virtual UpgradeStatus GetUpgradeStatus(std::int32_t vehicleId, VehicleItemType type) = 0;
};

} // namespace rr::game
