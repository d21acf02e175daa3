#include "game/vehicles/VehiclesMapConfiguration.h"

#include "platform/core/Log.h"

namespace rr::game {

std::shared_ptr<IVehicleItemData> VehiclesMapConfiguration::GetVehicle(std::int32_t id) const {
    platform::Log::Info("Requesting id :: " + std::to_string(id));
    for (const auto& vehicle : vehicles)
        if (vehicle && vehicle->id == id) return vehicle;
    return nullptr;
}

} // namespace rr::game
