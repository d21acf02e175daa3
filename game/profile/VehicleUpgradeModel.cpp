/*
 * Maps vehicle item types to display text and moves one upgrade record to and from JSON. Write and
 * Read must use the same keys, so a key changed in one has to change in the other.
 */
#include "game/profile/VehicleUpgradeModel.h"

namespace rr::game {

std::string_view ToString(VehicleItemType type) {
    switch (type) {
    case VehicleItemType::Engine:
        return "Engine";
    case VehicleItemType::Body:
        return "Body";
    case VehicleItemType::Weapon:
        return "Weapon";
    case VehicleItemType::Wheels:
        return "Wheels";
    }
    // Reached by a value outside the four enumerators, such as one cast from the number 7.
    return "Unknown";
}

void VehicleUpgradeModel::Write(RecordWriter& w) const {
    w.BeginObject();
    w.Member("Type", Type);
    w.Member("Level", Level);
    w.Member("Porgress", Porgress);
    w.EndObject();
}

void VehicleUpgradeModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.KeyMember(json, "Type", Type);
    reader.CountMember(json, "Level", Level);
    reader.CountMember(json, "Porgress", Porgress);
}

} // namespace rr::game
