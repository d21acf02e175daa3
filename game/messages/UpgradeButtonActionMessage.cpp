/*
 * Names an offer by scanning the enum's table; the returned view refers to a string literal, so it
 * outlives the temporary array.
 */
#include "game/messages/UpgradeButtonActionMessage.h"

#include "framework/utils/IntToStringConverter.h"

namespace rr::game {

std::string_view ToString(UpgradeSource source) {
    for (const auto& [value, name] : EnumEntries(source))
        if (value == source) return name;
    return framework::IntToStringConverter::ToStringFromCache(static_cast<std::int32_t>(source));
}

} // namespace rr::game
