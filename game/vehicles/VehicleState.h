#pragma once

#include <cstdint>

namespace rr::game {

enum class VehicleState : std::uint8_t { Locked = 0, Available = 1, Owned = 2 };

// The controller never answers UpgradeProgress.
enum class UpgradeStatus : std::uint8_t {
    UpgradeLocked = 0,
    UpgradeAvailable = 1,
    UpgradeMax = 2,
    UpgradeProgress = 3,
    UpgradeAds = 4
};

} // namespace rr::game
