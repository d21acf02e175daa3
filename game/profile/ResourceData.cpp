/*
 * Converts a resource amount to a JSON object and back, and maps each resource type to a fixed
 * name. Write and Read share three key strings, so renaming one side alone stops the values
 * written from being found on load.
 */
#include "game/profile/ResourceData.h"

namespace rr::game {

std::string_view ToString(ResourceType type) {
    switch (type) {
    case ResourceType::Engine:
        return "Engine";
    case ResourceType::Body:
        return "Body";
    case ResourceType::Weapon:
        return "Weapon";
    case ResourceType::Wheels:
        return "Wheels";
    case ResourceType::Nitro:
        return "Nitro";
    case ResourceType::Gold:
        return "Gold";
    case ResourceType::None:
        return "None";
    case ResourceType::Car:
        return "Car";
    }
    // Reached only by a value outside the enumerators, such as 9 cast to ResourceType; named types
    // return inside the switch.
    return "Unknown";
}

void ResourceData::Write(RecordWriter& w) const {
    w.BeginObject();
    w.Member("Increase", Increase);
    w.Member("Type", Type);
    w.Member("Count", Count);
    w.EndObject();
}

void ResourceData::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.Member(json, "Increase", Increase);
    reader.Member(json, "Type", Type);
    reader.Member(json, "Count", Count);
}

} // namespace rr::game
