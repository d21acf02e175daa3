#pragma once

#include "game/profile/ResourceData.h"
#include "platform/core/FieldVisitor.h"

#include <vector>

namespace rr::game {

// A list of resource entries, such as the cost of one upgrade step.
class IResourcesData {
public:
    virtual ~IResourcesData() = default;
    virtual const std::vector<ResourceData>& Resources() const = 0;
};

class ResourcesData final : public IResourcesData {
public:
    std::vector<ResourceData> resourceItems;

    const std::vector<ResourceData>& Resources() const override { return resourceItems; }

    void DeclareFields(platform::FieldVisitor& f) { f("resourceItems", resourceItems); }
};

} // namespace rr::game
