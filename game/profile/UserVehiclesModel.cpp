#include "game/profile/UserVehiclesModel.h"

namespace rr::game {

OrderedJson UserVehicleModel::ToJson() const {
    OrderedJson out = OrderedJson::object();
    out["id"] = id;
    out["lastUpgradeValue"] = RecordWriter::Cell(lastUpgradeValue);
    out["upgrades"] = RecordWriter::List(upgrades);
    return out;
}

void UserVehicleModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.Member(json, "id", id);
    reader.CellMember(json, "lastUpgradeValue", lastUpgradeValue);
    reader.ListMember(json, "upgrades", upgrades);
}

OrderedJson UserVehiclesModel::ToJson() const {
    OrderedJson out = OrderedJson::object();
    out["vehicles"] = RecordWriter::List(vehicles);
    out["activeVehicle"] = RecordWriter::Cell(activeVehicle);
    out["vehicleUpdate"] = RecordWriter::Cell(vehicleUpdate);
    out["upgradeLevel"] = RecordWriter::Cell(upgradeLevel);
    return out;
}

void UserVehiclesModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.ListMember(json, "vehicles", vehicles);
    reader.CellMember(json, "activeVehicle", activeVehicle);
    reader.CellMember(json, "vehicleUpdate", vehicleUpdate);
    // Older records wrote a null level; those players had their upgrades before the level existed.
    if (const auto it = json.find("upgradeLevel"); it != json.end() && it->is_null())
        upgradeLevel.SetValue(kRepairedUpgradeLevel);
    else
        reader.CellMember(json, "upgradeLevel", upgradeLevel);
}

} // namespace rr::game
