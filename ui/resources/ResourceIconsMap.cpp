/*
 * Answers icon lookups from a table copied out of the icon list, and fills the list's gaps on
 * validation.
 */
#include "ui/resources/ResourceIconsMap.h"

#include "game/resources/GameResourceUtils.h"

#include <algorithm>

namespace rr::ui {

const ResourceIcon* ResourceIconsMap::GetIcon(game::ResourceType type) {
    if (!built_) {
        built_ = true;
        for (const auto& icon : icons)
            iconsMap[icon.Resource] = icon;
    }
    const auto found = iconsMap.find(type);
    // The pointer stays valid as long as this map does, because the table is not changed after it
    // is built.
    return found == iconsMap.end() ? nullptr : &found->second;
}

// Entries appended here are found by GetIcon only if this runs before the first lookup.
void ResourceIconsMap::OnValidate() {
    for (const auto& [type, name] : EnumEntries(game::ResourceType{})) {
        const bool listed =
            std::any_of(icons.begin(), icons.end(), [type = type](const ResourceIcon& icon) { return icon.Resource == type; });
        if (!listed) icons.push_back(ResourceIcon{nullptr, type});
    }
}

} // namespace rr::ui
