#pragma once

#include "game/profile/RecordJson.h"

#include <cstdint>
#include <string_view>

namespace rr::game {

enum class VehicleItemType : std::uint8_t { Engine = 0, Body = 1, Weapon = 2, Wheels = 3 };

std::string_view ToString(VehicleItemType type);

// One part's upgrade state. `Porgress` (so spelled in the saved records) counts the steps filled
// towards the next level.
struct VehicleUpgradeModel {
    VehicleItemType Type = VehicleItemType::Engine;
    std::int32_t Level = 0;
    std::int32_t Porgress = 0;

    bool operator==(const VehicleUpgradeModel&) const = default;

    void Write(RecordWriter& w) const;
    void Read(const OrderedJson& json, const RecordReader& reader);
};

} // namespace rr::game
