#include "game/profile/UserResourcesModel.h"

namespace rr::game {

OrderedJson GameResourceModel::ToJson() const {
    OrderedJson out = OrderedJson::object();
    out["type"] = RecordWriter::Value(type);
    out["count"] = count;
    return out;
}

void GameResourceModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.Member(json, "type", type);
    reader.Member(json, "count", count);
}

OrderedJson UserResourcesModel::ToJson() const {
    OrderedJson out = OrderedJson::object();
    out["resourceChanges"] = RecordWriter::Cell(resourceChanges);
    out["resources"] = RecordWriter::List(resources);
    return out;
}

void UserResourcesModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.CellMember(json, "resourceChanges", resourceChanges);
    reader.ListMember(json, "resources", resources);
}

} // namespace rr::game
