#pragma once

#include "framework/gamesystem/IGameController.h"
#include "game/profile/ResourceData.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

#include <span>

namespace rr::game {

// The one way the game reads, checks and changes the player's resources. A missing list is an empty
// span: enough, and applying it changes nothing.
class IGameResourceController : public framework::IGameController {
public:
    // The last change notice: {Increase false, type, new amount held}.
    virtual const platform::rx::IReadOnlyReactiveProperty<ResourceData>& ResourceChanges() const = 0;
    virtual bool IsEnoughResources(std::span<const ResourceData> resources) = 0;
    virtual bool IsEnoughResources(const ResourceData& resource) = 0;
    // All or nothing.
    virtual bool TryApplyResources(std::span<const ResourceData> resources) = 0;
    virtual bool TryApplyResource(const ResourceData& resource) = 0;
    virtual ResourceData GetResource(ResourceType type) = 0;
};

} // namespace rr::game
