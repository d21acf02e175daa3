#pragma once

#include "game/profile/RecordJson.h"
#include "game/profile/VehicleUpgradeModel.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rr::game {

// One owned vehicle and its part upgrades (at most one entry per part type).
class UserVehicleModel final {
public:
    std::int32_t id = 0;
    platform::rx::ReactiveProperty<std::int32_t> lastUpgradeValue{0};
    std::vector<VehicleUpgradeModel> upgrades;

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);
};

// The vehicles part of the profile as the vehicles service sees it.
class IUserVehiclesData {
public:
    virtual ~IUserVehiclesData() = default;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& ActiveVehicle() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& UpgradeLevel() const = 0;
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

    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& ActiveVehicle() const override {
        return activeVehicle;
    }
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& UpgradeLevel() const override {
        return upgradeLevel;
    }

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);
};

} // namespace rr::game
