#include "game/profile/UserIdleUpgradeModel.h"

namespace rr::game {

OrderedJson UserIdleUpgradeModel::ToJson() const {
    OrderedJson out = OrderedJson::object();
    out["lastActivationTime"] = RecordWriter::Cell(lastActivationTime);
    out["level"] = RecordWriter::Cell(level);
    return out;
}

void UserIdleUpgradeModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.CellMember(json, "lastActivationTime", lastActivationTime);
    reader.CellMember(json, "level", level);
}

} // namespace rr::game
