/*
 * Describes a resource line as four separately observable values, with update notification and
 * despawning inherited, so views can depend on this interface and not on a concrete model.
 */
#pragma once

#include "framework/pools/IDespawnable.h"
#include "framework/views/IObservableUpdateNotification.h"
#include "game/profile/ResourceData.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

#include <cstdint>
#include <string>

namespace rr::ui {

// One line of resources as the line views read it.
class IResourceUiModel : public framework::IObservableUpdateNotification, public framework::IDespawnable {
public:
    // Read-only handles: a view can watch these values but cannot set them through this interface.
    virtual const platform::rx::IReadOnlyReactiveProperty<game::ResourceType>& Resource() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Amount() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Limit() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<std::string>& Title() const = 0;
};

} // namespace rr::ui
