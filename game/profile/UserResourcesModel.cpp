/*
 * Saves and loads the list of held amounts together with the last announced resource change.
 */
#include "game/profile/UserResourcesModel.h"

namespace rr::game {

void GameResourceModel::Write(RecordWriter& w) const {
    w.BeginObject();
    w.Member("type", type);
    w.Member("count", count);
    w.EndObject();
}

void GameResourceModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.KeyMember(json, "type", type);
    reader.CountMember(json, "count", count);
}

void UserResourcesModel::Write(RecordWriter& w) const {
    w.BeginObject();
    w.Cell("resourceChanges", resourceChanges);
    w.List("resources", resources);
    w.EndObject();
}

void UserResourcesModel::Read(const OrderedJson& json, const RecordReader& reader) {
    // The per-type map points at entries of the current list, so it is marked stale before that
    // list is reloaded; otherwise later changes could go to entries that are no longer saved.
    resourceMapBuilt = false;
    reader.CellMember(json, "resourceChanges", resourceChanges);
    reader.ListMember(json, "resources", resources);
}

} // namespace rr::game
