#pragma once

#include "ui/resources/ResourceIcon.h"

#include <vector>

namespace rr::ui {

class IResourceIconsMap {
public:
    virtual ~IResourceIconsMap() = default;
    virtual const std::vector<ResourceIcon>& Icons() const = 0;
    // The entry of `type`, or none.
    virtual const ResourceIcon* GetIcon(game::ResourceType type) = 0;
};

} // namespace rr::ui
