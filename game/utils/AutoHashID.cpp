/*
 * Turns a name into its id; the unsigned checksum is cast to signed, so ids can be negative.
 */
#include "game/utils/AutoHashID.h"

#include "platform/render/Crc32.h"

namespace rr::game {

std::int32_t AutoHashID::Hash(std::string_view name) {
    return static_cast<std::int32_t>(platform::Crc32(name));
}

} // namespace rr::game
