#pragma once

#include "game/profile/ResourceData.h"
#include "game/utils/EnumTypeValues.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace rr::game {

// Lists ResourceType for EnumTypeValues (found by argument-dependent lookup).
constexpr std::array<std::pair<ResourceType, std::string_view>, 8> EnumEntries(ResourceType) {
    return {{{ResourceType::Engine, "Engine"},
             {ResourceType::Body, "Body"},
             {ResourceType::Weapon, "Weapon"},
             {ResourceType::Wheels, "Wheels"},
             {ResourceType::Nitro, "Nitro"},
             {ResourceType::Gold, "Gold"},
             {ResourceType::None, "None"},
             {ResourceType::Car, "Car"}}};
}

using GameResourceUtils = EnumTypeValues<ResourceType>;

inline constexpr std::size_t kResourceTypeCount = 8;

// A stored record may carry a number that is no ResourceType; such entries are never looked up.
constexpr bool IsKnownResourceType(ResourceType type) {
    return static_cast<std::size_t>(type) < kResourceTypeCount;
}

// +Count for a gain, -Count for a cost, in 64 bits so that no count overflows it.
constexpr std::int64_t SignedValue(const ResourceData& data) {
    return data.Increase ? static_cast<std::int64_t>(data.Count) : -static_cast<std::int64_t>(data.Count);
}

// The text form of a record, built in one buffer shared by all records: valid until the next call,
// and not reentrant.
std::string_view ToString(const ResourceData& data);

} // namespace rr::game
