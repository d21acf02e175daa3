#pragma once

#include "framework/gamesystem/GameController.h"
#include "game/remote/RemoteSettingsModel.h"
#include "platform/rx/ReactiveProperty.h"
#include "services/remote/IRemoteProvider.h"
#include "services/remote/IRemoteSettingsController.h"

#include <memory>

namespace rr::services {

// Registers the profile's remote settings with the provider and, when remote configuration is
// switched on, starts the first reload. Disposing it unregisters the settings.
class RemoteSettingsController final : public framework::GameController, public IRemoteSettingsController {
public:
    RemoteSettingsController(std::shared_ptr<game::RemoteSettingsModel> remoteModel,
                             std::shared_ptr<IRemoteProvider> remoteProvider, bool enableRemote);

    platform::rx::ReactiveCommand<>& ReloadCommand() override;
    const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<game::IRemoteSettingsData>>&
    RemoteSettings() const override {
        return remoteSettings;
    }

private:
    std::shared_ptr<game::RemoteSettingsModel> remoteModel;
    std::shared_ptr<IRemoteProvider> remoteProvider;
    platform::rx::ReactiveProperty<std::shared_ptr<game::IRemoteSettingsData>> remoteSettings;
    // Stands in for a missing provider, so the command is always there to subscribe to.
    platform::rx::ReactiveCommand<> idleReload;
};

} // namespace rr::services
