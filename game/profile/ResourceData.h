/*
 * Defines the resource kinds and a small value pairing a kind with an amount and a direction,
 * usable in saved records and in configuration assets.
 */
#pragma once

#include "game/profile/RecordJson.h"
#include "platform/core/FieldVisitor.h"

#include <cstdint>
#include <string_view>

namespace rr::game {

// Values run from 0 to 7 without gaps, matching the eight slots of resourceMap in
// UserResourcesModel; a ninth type needs a larger array there.
enum class ResourceType : std::uint8_t {
    Engine = 0,
    Body = 1,
    Weapon = 2,
    Wheels = 3,
    Nitro = 4,
    Gold = 5,
    None = 6,
    Car = 7
};

std::string_view ToString(ResourceType type);

// One resource amount: `Increase` true adds, false spends.
struct ResourceData {
    bool Increase = false;
    ResourceType Type = ResourceType::Engine;
    std::int32_t Count = 0;

    // Compares all three fields, so {true, Gold, 5} and {false, Gold, 5} differ.
    bool operator==(const ResourceData&) const = default;

    void Write(RecordWriter& w) const;
    // Authored in configuration assets (costs, prices).
    void DeclareFields(platform::FieldVisitor& f) {
        f("Increase", Increase);
        f("Type", Type);
        f("Count", Count);
    }
    void Read(const OrderedJson& json, const RecordReader& reader);
};

} // namespace rr::game
