/*
 * Looks vehicles up by id through a table built from the authored list on first use, and tidies or
 * checks the authored assets. Both validation routines return at once outside the editor, so a
 * running game gets the folders and ids exactly as they were saved.
 */
#include "game/vehicles/VehiclesMapConfiguration.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"

#include <fmt/format.h>
#include <map>

namespace rr::game {

std::shared_ptr<IVehicleItemData> VehiclesMapConfiguration::GetVehicle(std::int32_t id) const {
    platform::Log::Info("Requesting id :: " + std::to_string(id));
    if (!vehicleMapBuilt) {
        // The table is filled once and not refreshed, so a later change to the list or to an id is
        // not seen by lookups.
        for (const auto& vehicle : vehicles)
            if (vehicle) vehicleMap.emplace(vehicle->id, vehicle);
        vehicleMapBuilt = true;
    }
    const auto it = vehicleMap.find(id);
    return it == vehicleMap.end() ? nullptr : it->second;
}

void VehiclesMapConfiguration::OnValidate() const {
    if (!platform::Application::isEditor()) return;
    // Counting first gives one error line per shared id, even when three vehicles have it.
    std::map<std::int32_t, int> counts;
    for (const auto& vehicle : vehicles)
        if (vehicle) ++counts[vehicle->id];
    for (const auto& [id, count] : counts)
        if (count >= 2) platform::Log::Error("Duplicated id in vehicle map :: " + std::to_string(id));
}

void VehicleItemData::OnValidate() {
    if (!platform::Application::isEditor()) return;
    if (vehicleTemplateResource.location.empty()) vehicleTemplateResource.location = VehicleViewsFolder;
    if (viewResource.location.empty()) viewResource.location = SelectorViewsFolder;
    if (!upgradesConfig) return;
    // A vehicle named "Truck" gets "VehiclesPrefabs/Truck".
    const auto folder = fmt::format("{0}/{1}", PartViewsFolder, vehicleName);
    for (auto& part : upgradesConfig->upgradables) {
        if (part.type == VehicleItemType::Weapon) continue;
        for (auto& level : part.UpgradeLevels)
            if (!level.useCustomLocation) level.templateResource.location = folder;
    }
}

} // namespace rr::game
