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
    return "Unknown";
}

OrderedJson VehicleUpgradeModel::ToJson() const {
    OrderedJson out = OrderedJson::object();
    out["Type"] = RecordWriter::Value(Type);
    out["Level"] = Level;
    out["Porgress"] = Porgress;
    return out;
}

void VehicleUpgradeModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.Member(json, "Type", Type);
    reader.Member(json, "Level", Level);
    reader.Member(json, "Porgress", Porgress);
}

} // namespace rr::game
