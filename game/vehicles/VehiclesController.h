#pragma once

#include "game/profile/ResourceData.h"
#include "game/profile/UserVehiclesModel.h"
#include "game/resources/IGameResourceController.h"
#include "game/upgrades/IAdsUpgradeController.h"
#include "game/vehicles/IVehiclesController.h"
#include "game/vehicles/VehicleUpgradeData.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "platform/rx/CompositeDisposable.h"

#include <memory>
#include <string_view>
#include <unordered_map>

namespace rr::game {

// Vehicles and their part upgrades over the profile's vehicles record. Ids the map does not know
// and vehicles the player does not own are logged and refused wherever something would change.
class VehiclesController final : public IVehiclesController {
public:
    static constexpr std::string_view VehicleUpgradeEvent = "GAMEPLAY/VEHICLE_UPGRADE";

    VehiclesController(std::shared_ptr<UserVehiclesModel> vehicleStatus,
                       std::shared_ptr<IVehiclesMapData> vehiclesMapData,
                       std::shared_ptr<IAdsUpgradeController> adsUpgradeController,
                       std::shared_ptr<IGameResourceController> resourceController);
    ~VehiclesController() override;

    // A saved active vehicle that `map` does not know (a damaged record, a vehicle taken out of the
    // content) becomes `configured`, the configuration's own active vehicle, owned if it was not;
    // logged.
    static void FallBackToKnownVehicle(UserVehiclesModel& record, const IVehiclesMapData& map,
                                       std::int32_t configured);
    VehiclesController(const VehiclesController&) = delete;
    VehiclesController& operator=(const VehiclesController&) = delete;

    const std::vector<std::int32_t>& VehiclesIds() const override { return vehiclesIds; }
    platform::rx::ReactiveProperty<std::int32_t>& ActiveVehicle() override { return activeVehicleId; }
    platform::rx::ReactiveProperty<std::int32_t>& VehicleUnlocked() override { return vehicleUnlocked; }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& UpgradeLevel() const override {
        return vehicleStatus->UpgradeLevel();
    }
    platform::rx::ReactiveProperty<VehicleUpgradeData>& LastVehicleUpgrade() override {
        return vehicleUpgradeData;
    }

    VehicleState GetVehicleState(std::int32_t vehicleId) override;
    void ActivateVehicle(std::int32_t id) override;
    bool IsVehicleAvailable(std::int32_t vehicleId) override;
    bool IsVehicleLocked(std::int32_t vehicleId) override;
    bool IsUpgradeAvailable(std::int32_t vehicleId, VehicleItemType upgrade, bool checkResources) override;
    bool TryApplyUpgradeStep(std::int32_t vehicleId, VehicleItemType upgrade, bool free) override;
    bool UnlockVehicle(std::int32_t vehicleId) override;
    bool IsVehicleUnlocked(std::int32_t vehicleId) override;
    void ApplyUpgrade(std::int32_t vehicleId, VehicleItemType upgrade, std::int32_t progress,
                      std::int32_t levelProgress) override;
    std::int32_t GetNextUnlockedVehicle() override;
    std::int32_t GetVehicleUnlockLevel(std::int32_t vehicleId) override;
    std::shared_ptr<IUserVehicleData> GetUnlockedVehicle(std::int32_t id) override;
    std::shared_ptr<IVehicleItemData> GetVehicle(std::int32_t id) override;
    std::shared_ptr<IVehicleItemData> GetActiveVehicle() override;
    std::shared_ptr<IVehicleUpgradeData> GetUpgrades(std::int32_t vehicleId) override;
    VehicleUpgradeModel GetVehicleUpgrades(std::int32_t vehicleId, VehicleItemType itemType) override;
    std::optional<std::span<const ResourceData>> GetVehicleUpgradeCost(std::int32_t vehicleId,
                                                                       VehicleItemType itemType) override;
    UpgradeStatus GetUpgradeStatus(std::int32_t vehicleId, VehicleItemType type) override;

    // Activates the owned vehicle `delta` places from the active one, in order of purchase.
    void ActivateNextVehicle(std::int32_t delta);

    // Ends the mirror of the active vehicle; nothing else.
    void Dispose() override;

private:
    // A part's state with its vehicle's table and the data of the level it is at.
    struct UpgradeInfo {
        VehicleUpgradeModel state;
        std::shared_ptr<IVehicleUpgradeData> table;
        const IUpgradeData* level = nullptr;
        // The part's own number of levels (0 when the table lacks it).
        std::int32_t levelsOfPart = 0;
    };
    UpgradeInfo GetUpgradeInfo(std::int32_t vehicleId, VehicleItemType part);
    static std::optional<std::span<const ResourceData>> GetUpgradeCost(const UpgradeInfo& info);
    // The vehicle of the map, or null with an error line.
    std::shared_ptr<IVehicleItemData> KnownVehicle(std::int32_t vehicleId, std::string_view operation);

    std::shared_ptr<UserVehiclesModel> vehicleStatus;
    std::shared_ptr<IVehiclesMapData> vehiclesMapData;
    std::shared_ptr<IAdsUpgradeController> adsUpgradeController;
    std::shared_ptr<IGameResourceController> resourceController;

    std::vector<std::int32_t> vehiclesIds;
    platform::rx::ReactiveProperty<std::int32_t> activeVehicleId{-1};
    platform::rx::ReactiveProperty<VehicleUpgradeData> vehicleUpgradeData{VehicleUpgradeData{}};
    platform::rx::ReactiveProperty<std::int32_t> vehicleUnlocked{0};
    // Owned vehicles as they were when the controller was built.
    std::unordered_map<std::int32_t, std::size_t> vehiclesIndexes;
    std::unordered_map<std::int32_t, std::shared_ptr<UserVehicleModel>> vehiclesMap;
    platform::rx::CompositeDisposable disposables;
};

} // namespace rr::game
