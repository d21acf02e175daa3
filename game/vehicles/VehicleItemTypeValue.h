/*
 * Gives EnumTypeValues a compile-time table that pairs each of the four VehicleItemType values
 * with its name; the function's argument only selects the overload, so its value is never read.
 */
#pragma once

#include "game/profile/VehicleUpgradeModel.h"
#include "game/utils/EnumTypeValues.h"

#include <array>
#include <string_view>
#include <utility>

namespace rr::game {

// Lists VehicleItemType for EnumTypeValues (found by argument-dependent lookup).
constexpr std::array<std::pair<VehicleItemType, std::string_view>, 4> EnumEntries(VehicleItemType) {
    return {{{VehicleItemType::Engine, "Engine"},
             {VehicleItemType::Body, "Body"},
             {VehicleItemType::Weapon, "Weapon"},
             {VehicleItemType::Wheels, "Wheels"}}};
}

using VehicleItemTypeValue = EnumTypeValues<VehicleItemType>;

} // namespace rr::game
