#pragma once

#include "game/profile/VehicleUpgradeModel.h"

#include <cstdint>

namespace rr::ui {

// How a step bought in the garage was paid for.
enum class UpgradeType : std::uint8_t { Resource = 0, Ads = 1 };

// One step the upgrade panel applied: the vehicle, the part and how it was paid.
struct UpgradeData {
    std::int32_t Id = 0;
    game::VehicleItemType Type = game::VehicleItemType::Engine;
    UpgradeType Source = UpgradeType::Resource;

    bool operator==(const UpgradeData&) const = default;
};

} // namespace rr::ui
