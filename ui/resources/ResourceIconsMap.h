#pragma once

#include "platform/core/Asset.h"
#include "ui/resources/IResourceIconsMap.h"

#include <map>
#include <vector>

namespace rr::ui {

// The icon of each resource type. The lookup table is built from `icons` on the first lookup (a
// later entry of a type replaces an earlier one) and kept as it is from then on.
//
// As an asset: {"type": "ResourceIconsMap", "fields": {"icons": [{"Icon": "Sprites/Gold", "Resource": 5}]}}
class ResourceIconsMap final : public platform::Asset, public IResourceIconsMap {
    RR_ASSET(ResourceIconsMap)

public:
    std::vector<ResourceIcon> icons;

    const std::vector<ResourceIcon>& Icons() const override { return icons; }
    const ResourceIcon* GetIcon(game::ResourceType type) override;

    // The authoring check: appends an entry without a sprite for every resource type the list
    // lacks, so every lookup finds an entry.
    void OnValidate();

    void DeclareFields(platform::FieldVisitor& f) override { f("icons", icons); }

private:
    std::map<game::ResourceType, ResourceIcon> iconsMap;
    bool built_ = false;
};

} // namespace rr::ui
