#pragma once

#include "game/profile/VehicleUpgradeModel.h"

#include <cstdint>

namespace rr::game {

// Published on the message bus for every applied part-upgrade step. `Level` counts from 1.
struct VehicleItemUpgradeMessage {
    VehicleItemUpgradeMessage(std::int32_t vehicleId, VehicleItemType upgradeType, std::int32_t level,
                              std::int32_t step)
        : VehicleID(vehicleId), UpgradeType(upgradeType), Level(level), Step(step) {}

    std::int32_t VehicleID;
    VehicleItemType UpgradeType;
    std::int32_t Level;
    std::int32_t Step;
};

struct BuyCarInfoMessage {
    BuyCarInfoMessage(bool success_, std::int32_t newCarId) : success(success_), newCarID(newCarId) {}

    bool success;
    std::int32_t newCarID;
};

} // namespace rr::game
