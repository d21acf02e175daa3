// The profile record reader: any text, read as each of the six records, never crashes, and what it
// reads writes back to a text that reads again without repair to the very same bytes.

#include "tests/fuzz/FuzzTarget.h"

#include "game/persistence/SerializationUtils.h"
#include "game/profile/UserProfileModel.h"

#include <string>
#include <string_view>

namespace {

using rr::game::SerializationUtils;

template <class T>
void ReadAndRoundTrip(std::string_view text, const char* key) {
    std::string error;
    bool repaired = false;
    const auto record = SerializationUtils::Deserialize<T>(text, key, &error, &repaired);
    if (!record) return;
    const std::string written = SerializationUtils::Serialize(*record);
    const auto again = SerializationUtils::Deserialize<T>(written, key, &error, &repaired);
    if (!again) FuzzFailure("a written record does not read back");
    if (repaired) FuzzFailure("a written record needs repair when read back");
    if (SerializationUtils::Serialize(*again) != written) FuzzFailure("a record changes on a second round");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAndRoundTrip<rr::game::UserLevelsModel>(text, "LEVELS_HISTORY");
    ReadAndRoundTrip<rr::game::UserVehiclesModel>(text, "VEHICLE_DATA");
    ReadAndRoundTrip<rr::game::UserResourcesModel>(text, "USER_RESOURCE");
    ReadAndRoundTrip<rr::game::PlayerProfileModel>(text, "PLAYER_DATA");
    ReadAndRoundTrip<rr::game::UserIdleUpgradeModel>(text, "PLAYER_IDLE_UPGRADE_DATA");
    ReadAndRoundTrip<rr::game::QuestsDataModel>(text, "QUEST_DATA");
    return 0;
}
