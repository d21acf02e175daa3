#pragma once

#include "game/profile/VehicleUpgradeModel.h"

#include <cstdint>

namespace rr::game {

// One applied part-upgrade step: the vehicle and the part's state after it.
struct VehicleUpgradeData {
    std::int32_t Id = 0;
    VehicleUpgradeModel Upgrade;

    bool operator==(const VehicleUpgradeData&) const = default;
};

} // namespace rr::game
