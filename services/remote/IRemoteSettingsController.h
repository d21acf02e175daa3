#pragma once

#include "game/remote/IRemoteSettingsData.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/ReactiveCommand.h"

#include <memory>

namespace rr::services {

class IRemoteSettingsController {
public:
    virtual ~IRemoteSettingsController() = default;
    // The provider's reload command.
    virtual platform::rx::ReactiveCommand<>& ReloadCommand() = 0;
    // Always the same settings object; notified again at every reload request.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<game::IRemoteSettingsData>>&
    RemoteSettings() const = 0;
};

} // namespace rr::services
