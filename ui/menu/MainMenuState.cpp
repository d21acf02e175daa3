/*
 * Finds a window's name by a linear search through EnumEntries; a value outside that table, such
 * as 5, gives the text "5" from the converter's cache.
 */
#include "ui/menu/MainMenuState.h"

#include "framework/utils/IntToStringConverter.h"

namespace rr::ui {

std::string_view ToString(MainMenuState state) {
    for (const auto& [value, name] : EnumEntries(state))
        if (value == state) return name;
    return framework::IntToStringConverter::ToStringFromCache(static_cast<std::int32_t>(state));
}

} // namespace rr::ui
