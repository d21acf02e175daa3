#pragma once

#include "game/profile/RecordJson.h"
#include "game/profile/VehicleUpgradeModel.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rr::game {

class IUserVehicleData {
public:
    virtual ~IUserVehicleData() = default;
    virtual std::int32_t Id() const = 0;
    virtual const std::vector<VehicleUpgradeModel>& Upgrades() const = 0;
    // The part's state: level 0, progress 0 when it was never upgraded.
    virtual VehicleUpgradeModel GetUpgradeStatus(VehicleItemType type) const = 0;
    virtual void UpdateUpgrade(const VehicleUpgradeModel& upgrade) = 0;
};

// One owned vehicle and its part upgrades (at most one entry per part type).
class UserVehicleModel final : public IUserVehicleData {
public:
    std::int32_t id = 0;
    platform::rx::ReactiveProperty<std::int32_t> lastUpgradeValue{0};
    std::vector<VehicleUpgradeModel> upgrades;

    // Part behaviour is defined in game/vehicles/UserVehiclesRecord.cpp.
    std::int32_t Id() const override { return id; }
    const std::vector<VehicleUpgradeModel>& Upgrades() const override { return upgrades; }
    VehicleUpgradeModel GetUpgradeStatus(VehicleItemType type) const override;
    void UpdateUpgrade(const VehicleUpgradeModel& upgrade) override;

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);
};

// The vehicles part of the profile as the vehicles service sees it.
class IUserVehiclesData {
public:
    virtual ~IUserVehiclesData() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& UpgradeLevel() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& ActiveVehicle() const = 0;
    virtual const std::vector<std::shared_ptr<UserVehicleModel>>& Vehicles() const = 0;
    // The id of the vehicle added last.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& VehicleUpdates() const = 0;
    // Logs "NULL VEHICLE ITEM WITH ID <id>" and changes nothing when the vehicle is not owned.
    virtual void ActivateVehicle(std::int32_t id) = 0;
    virtual std::shared_ptr<IUserVehicleData> GetActiveVehicle() const = 0;
    // The owned vehicle of that id, or null.
    virtual std::shared_ptr<IUserVehicleData> GetVehicle(std::int32_t id) const = 0;
    // The owned vehicle's part state; Engine, level 0, progress 0 for a vehicle not owned.
    virtual VehicleUpgradeModel GetVehicleUpgrade(std::int32_t vehicleId, VehicleItemType upgrade) const = 0;
    // Nothing when already owned.
    virtual void AddVehicle(std::int32_t vehicleId) = 0;
    virtual bool Contains(std::int32_t id) const = 0;
};

// Saved as "VEHICLE_DATA".
class UserVehiclesModel final : public IUserVehiclesData {
public:
    // What a stored record holding `upgradeLevel` as null starts from.
    static constexpr std::int32_t kRepairedUpgradeLevel = 15;

    std::vector<std::shared_ptr<UserVehicleModel>> vehicles;
    platform::rx::ReactiveProperty<std::int32_t> activeVehicle{0};
    platform::rx::ReactiveProperty<std::int32_t> vehicleUpdate{0};
    platform::rx::ReactiveProperty<std::int32_t> upgradeLevel{1};

    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& UpgradeLevel() const override {
        return upgradeLevel;
    }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& ActiveVehicle() const override {
        return activeVehicle;
    }
    const std::vector<std::shared_ptr<UserVehicleModel>>& Vehicles() const override { return vehicles; }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& VehicleUpdates() const override {
        return vehicleUpdate;
    }
    // Ownership behaviour is defined in game/vehicles/UserVehiclesRecord.cpp.
    void ActivateVehicle(std::int32_t id) override;
    std::shared_ptr<IUserVehicleData> GetActiveVehicle() const override;
    std::shared_ptr<IUserVehicleData> GetVehicle(std::int32_t id) const override;
    VehicleUpgradeModel GetVehicleUpgrade(std::int32_t vehicleId, VehicleItemType upgrade) const override;
    void AddVehicle(std::int32_t vehicleId) override;
    bool Contains(std::int32_t id) const override;

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);
};

} // namespace rr::game
