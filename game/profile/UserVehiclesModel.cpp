/*
 * Saves and loads the owned vehicles with their part upgrades, plus the active vehicle, the last
 * added vehicle and the overall upgrade level. The root record nests one object per vehicle, and
 * each vehicle nests its upgrade list.
 */
#include "game/profile/UserVehiclesModel.h"

namespace rr::game {

void UserVehicleModel::Write(RecordWriter& w) const {
    w.BeginObject();
    w.Member("id", id);
    w.Cell("lastUpgradeValue", lastUpgradeValue);
    w.List("upgrades", upgrades);
    w.EndObject();
}

void UserVehicleModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.KeyMember(json, "id", id);
    reader.CellMember(json, "lastUpgradeValue", lastUpgradeValue);
    reader.ListMember(json, "upgrades", upgrades);
}

void UserVehiclesModel::Write(RecordWriter& w) const {
    w.BeginObject();
    w.List("vehicles", vehicles);
    w.Cell("activeVehicle", activeVehicle);
    w.Cell("vehicleUpdate", vehicleUpdate);
    w.Cell("upgradeLevel", upgradeLevel);
    w.EndObject();
}

// The upgrade level has two paths: a key holding null sets 15, while a number such as 4, or a
// missing key, goes to the count reader.
void UserVehiclesModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.ListMember(json, "vehicles", vehicles);
    reader.CellMember(json, "activeVehicle", activeVehicle);
    reader.CellMember(json, "vehicleUpdate", vehicleUpdate);
    // Older records wrote a null level; those players had their upgrades before the level existed.
    if (const auto it = json.find("upgradeLevel"); it != json.end() && it->is_null())
        upgradeLevel.SetValue(kRepairedUpgradeLevel);
    else
        reader.CountCellMember(json, "upgradeLevel", upgradeLevel);
}

} // namespace rr::game
