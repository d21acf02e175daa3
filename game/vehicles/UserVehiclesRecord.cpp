// Behaviour of the vehicles record (game/profile/UserVehiclesModel.h). Owned vehicles and their parts
// are found by a scan: the lists are a handful long, and a scan cannot go stale when a load replaces
// them. Where a damaged record holds two entries of one id or one part, the first is the one read and
// written.
#include "game/profile/UserVehiclesModel.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace rr::game {

VehicleUpgradeModel UserVehicleModel::GetUpgradeStatus(VehicleItemType type) const {
    for (const auto& upgrade : upgrades)
        if (upgrade.Type == type) return upgrade;
    return VehicleUpgradeModel{type, 0, 0};
}

void UserVehicleModel::UpdateUpgrade(const VehicleUpgradeModel& upgrade) {
    bool found = false;
    for (auto& entry : upgrades) {
        if (entry.Type != upgrade.Type) continue;
        entry = upgrade;
        found = true;
        break;
    }
    if (!found) upgrades.push_back(upgrade);
    lastUpgradeValue.SetValue(id);
}

std::shared_ptr<IUserVehicleData> UserVehiclesModel::GetVehicle(std::int32_t id) const {
    for (const auto& vehicle : vehicles)
        if (vehicle && vehicle->id == id) return vehicle;
    return nullptr;
}

bool UserVehiclesModel::Contains(std::int32_t id) const {
    return GetVehicle(id) != nullptr;
}

std::shared_ptr<IUserVehicleData> UserVehiclesModel::GetActiveVehicle() const {
    return GetVehicle(activeVehicle.Value());
}

void UserVehiclesModel::AddVehicle(std::int32_t vehicleId) {
    if (Contains(vehicleId)) return;
    auto vehicle = std::make_shared<UserVehicleModel>();
    vehicle->id = vehicleId;
    vehicles.push_back(std::move(vehicle));
    vehicleUpdate.SetValue(vehicleId);
}

void UserVehiclesModel::ActivateVehicle(std::int32_t id) {
    if (!Contains(id)) {
        platform::Log::Error(fmt::format("NULL VEHICLE ITEM WITH ID {0}", id));
        return;
    }
    activeVehicle.SetValue(id);
}

VehicleUpgradeModel UserVehiclesModel::GetVehicleUpgrade(std::int32_t vehicleId,
                                                         VehicleItemType upgrade) const {
    const auto vehicle = GetVehicle(vehicleId);
    return vehicle ? vehicle->GetUpgradeStatus(upgrade) : VehicleUpgradeModel{};
}

} // namespace rr::game
