/*
 * Saves and restores the idle upgrade's two reactive values under matching keys; the level goes
 * through the count reader, the time through the plain cell reader.
 */
#include "game/profile/UserIdleUpgradeModel.h"

namespace rr::game {

void UserIdleUpgradeModel::Write(RecordWriter& w) const {
    w.BeginObject();
    w.Cell("lastActivationTime", lastActivationTime);
    w.Cell("level", level);
    w.EndObject();
}

void UserIdleUpgradeModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.CellMember(json, "lastActivationTime", lastActivationTime);
    reader.CountCellMember(json, "level", level);
}

} // namespace rr::game
