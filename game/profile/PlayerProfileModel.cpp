/*
 * Converts the player record to and from JSON. Write and Read repeat the same member names, which
 * must stay in step or a saved value is ignored on loading. Nested models go through their own
 * Write and Read. Members that are missing or of the wrong kind keep what the object held, while
 * the float dictionary is rebuilt entry by entry, so a bad entry loses only itself.
 */
#include "game/profile/PlayerProfileModel.h"

#include <charconv>
#include <fmt/format.h>

namespace rr::game {

std::string AdsUpgradeModel::ToString() const {
    // The game:: prefix is needed: inside the class the member ToString hides the free function.
    return fmt::format("ADS UPGRADE : {0} : {1} ID : {2}", game::ToString(type), level, vehicleId);
}

void AdsUpgradeModel::Write(RecordWriter& w) const {
    w.BeginObject();
    w.Member("vehicleId", vehicleId);
    w.Member("level", level);
    w.Member("type", type);
    w.Member("isActive", isActive);
    w.Member("isComplete", isComplete);
    w.EndObject();
}

void AdsUpgradeModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.Member(json, "vehicleId", vehicleId);
    reader.CountMember(json, "level", level);
    reader.Member(json, "type", type);
    reader.Member(json, "isActive", isActive);
    reader.Member(json, "isComplete", isComplete);
}

void GameInfoModel::Write(RecordWriter& w) const {
    w.BeginObject();
    w.Member("isFirstSession", isFirstSession);
    w.EndObject();
}

void GameInfoModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.Member(json, "isFirstSession", isFirstSession);
}

// A null nested pointer is written as null, which Read treats as absent, so the constructor's
// object comes back in its place.
void PlayerProfileModel::Write(RecordWriter& w) const {
    w.BeginObject();
    w.Member("adsUpgradeLevel", adsUpgradeLevel);
    w.Member("gameInfo", gameInfo);
    w.Dictionary("customFloatParameters", customFloatParameters);
    w.EndObject();
}

void PlayerProfileModel::Read(const OrderedJson& json, const RecordReader& reader) {
    reader.Member(json, "adsUpgradeLevel", adsUpgradeLevel);
    reader.Member(json, "gameInfo", gameInfo);
    const OrderedJson* parameters = RecordReader::Present(json, "customFloatParameters");
    if (!parameters) return;
    if (!parameters->is_object()) {
        reader.WrongKind("customFloatParameters", *parameters, "an object");
        return;
    }
    game::CustomFloatParameters read;
    for (const auto& [text, value] : parameters->items()) {
        std::int32_t key = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        // The whole key must be a number: "12a" parses as 12 but stops before the "a", and
        // "3000000000" overflows, so both are skipped.
        if (error != std::errc() || end != text.data() + text.size()) {
            // The fixed kind "bad key" groups these warnings; without it each different key text
            // would be logged separately.
            reader.Warn("customFloatParameters",
                        "has the key \"" + text + "\", not a 32-bit integer; skipped", "bad key");
            continue;
        }
        float number = 0.0f;
        if (value.is_null()) {
            reader.Warn("customFloatParameters", "holds null under \"" + text + "\"; skipped", "null value");
            continue;
        }
        if (reader.Value(value, number, "customFloatParameters")) read.Set(key, number);
    }
    // Replaces the whole dictionary, even when every entry was skipped.
    customFloatParameters = std::move(read);
}

} // namespace rr::game
