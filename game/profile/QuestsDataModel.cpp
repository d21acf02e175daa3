/*
 * Saves and restores the live quests, the last generation time and the progress last seen.
 * ReadEntries walks a JSON object and passes each non-null entry to a callback, which converts the
 * value and stores it only on success. The top-level containers are filled in place, so the
 * reactive objects stay the same; entries they already hold are not cleared first.
 */
#include "game/profile/QuestsDataModel.h"

namespace rr::game {

namespace {

// Reads the entries of a string-keyed object member; null values are skipped (logged).
template <class Fn>
void ReadEntries(const OrderedJson& json, std::string_view name, const RecordReader& reader, Fn&& take) {
    const OrderedJson* object = RecordReader::Present(json, name);
    if (!object) return;
    if (!object->is_object()) {
        reader.WrongKind(name, *object, "an object");
        return;
    }
    for (const auto& [key, value] : object->items()) {
        if (value.is_null()) {
            reader.Warn(name, "holds null under \"" + key + "\"; skipped", "null value");
            continue;
        }
        take(key, value);
    }
}

} // namespace

void QuestData::Write(RecordWriter& w) const {
    w.BeginObject();
    w.Member("Id", Id);
    w.Member("State", State);
    w.Dictionary("ProgressStorage", ProgressStorage);
    w.EndObject();
}

void QuestData::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.Member(json, "Id", Id);
    reader.Member(json, "State", State);
    // Without this check an absent member would replace the storage with an empty map. A present
    // member of the wrong kind does leave it empty.
    if (RecordReader::Present(json, "ProgressStorage")) {
        OrderedDictionary<std::string, std::string> read;
        ReadEntries(json, "ProgressStorage", reader, [&](const std::string& key, const OrderedJson& value) {
            std::string text;
            if (reader.Value(value, text, "ProgressStorage")) read.Set(key, std::move(text));
        });
        ProgressStorage = std::move(read);
    }
}

void QuestsDataModel::Write(RecordWriter& w) const {
    w.BeginObject();
    w.Dictionary("quests", quests);
    w.Cell("lastGenerationTime", lastGenerationTime);
    w.Dictionary("lastSeenProgress", lastSeenProgress);
    w.EndObject();
}

void QuestsDataModel::Read(const OrderedJson& json, const RecordReader& reader) {
    ReadEntries(json, "quests", reader, [&](const std::string& key, const OrderedJson& value) {
        // Starts null and is stored only after a successful read, so loading never adds a null
        // quest. An object with bad members still counts as read and keeps defaults for those.
        std::shared_ptr<QuestData> quest;
        if (reader.Value(value, quest, "quests")) quests.Set(key, std::move(quest));
    });
    reader.CellMember(json, "lastGenerationTime", lastGenerationTime);
    // Outside the calendar's years 1 to 9999 no date can be made of it.
    constexpr std::int64_t kEarliest = -62135596800;
    constexpr std::int64_t kLatest = 253402300799;
    // Both bounds are accepted: 253402300799 is kept, 253402300800 becomes 0.
    if (std::int64_t time = lastGenerationTime.Value(); time < kEarliest || time > kLatest) {
        reader.Replace("lastGenerationTime", time, std::int64_t{0}, "is outside the representable times");
        // Replace changed only the local copy and marked the record repaired; the cell has to be
        // given the new value here.
        lastGenerationTime.SetValue(time);
    }
    ReadEntries(json, "lastSeenProgress", reader, [&](const std::string& key, const OrderedJson& value) {
        float progress = 0.0f;
        if (reader.Value(value, progress, "lastSeenProgress")) lastSeenProgress.Set(key, progress);
    });
}

} // namespace rr::game
