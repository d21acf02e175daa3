#pragma once

#include "game/profile/VehicleUpgradeModel.h"

#include <cstdint>

namespace rr::gameplay {

// What the proxy fans out to every part-view component of the scene.
class ICarModiferPickup {
public:
    virtual ~ICarModiferPickup() = default;
    virtual std::int32_t VehicleId() const = 0;
    virtual void RefreshAllUpgrades() = 0;
    virtual void RefreshUpgrade(game::VehicleItemType upgradeType, bool animate) = 0;
    virtual void ClearAllUpgrades() = 0;
    virtual void ClearUpgrade(game::VehicleItemType upgradeType) = 0;
};

} // namespace rr::gameplay
