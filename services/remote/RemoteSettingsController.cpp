/*
 * Publishes the remote settings model and registers it with the provider for as long as the
 * controller's lifetime lasts. The constructor subscribes to the reload command, then registers
 * the model, and only then may request the first reload, so that reload finds both in place.
 */
#include "services/remote/RemoteSettingsController.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/logging/GameLog.h"

namespace rr::services {

RemoteSettingsController::RemoteSettingsController(std::shared_ptr<game::RemoteSettingsModel> remoteModel,
                                                   std::shared_ptr<IRemoteProvider> remoteProvider,
                                                   bool enableRemote)
    : remoteModel(std::move(remoteModel)), remoteProvider(std::move(remoteProvider)),
      remoteSettings(std::shared_ptr<game::IRemoteSettingsData>(this->remoteModel)) {
    using framework::RxLifetimeExtension;
    // The parameters share the members' names and have already been moved from, so the body
    // reaches the members through this.
    if (!this->remoteProvider) {
        framework::GameLog::LogError(
            "RemoteSettingsController: no remote provider; the settings keep their defaults");
    }
    // The provider subscribed to its own command first, so the reload has started when this goes out.
    RxLifetimeExtension::AddTo(ReloadCommand().Subscribe([this] {
        // The pointer is unchanged, so an ordinary set would count as no change; forcing it makes
        // observers look at the settings again.
        remoteSettings.SetValueAndForceNotify(std::shared_ptr<game::IRemoteSettingsData>(this->remoteModel));
    }),
                               LifeTime());
    if (this->remoteProvider && this->remoteModel) {
        RxLifetimeExtension::AddTo(this->remoteProvider->Register(this->remoteModel), LifeTime());
    }
    // Without a provider this executes the idle command, which only notifies the observers again.
    if (enableRemote) ReloadCommand().Execute();
}

platform::rx::ReactiveCommand<>& RemoteSettingsController::ReloadCommand() {
    return remoteProvider ? remoteProvider->ReloadCommand() : idleReload;
}

} // namespace rr::services
