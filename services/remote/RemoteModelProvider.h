#pragma once

#include "framework/lifetime/ILifeTime.h"
#include "framework/lifetime/LifeTimeDefinition.h"
#include "services/remote/IRemoteConfigurationLoader.h"
#include "services/remote/IRemoteProvider.h"

#include <memory>
#include <vector>

namespace rr::services {

// Fans the remote-configuration service out to every registered value. Held by shared_ptr: a reload
// hands the loader the provider itself.
class RemoteModelProvider final : public IRemoteProvider,
                                  public std::enable_shared_from_this<RemoteModelProvider> {
public:
    explicit RemoteModelProvider(std::shared_ptr<IRemoteConfigurationLoader> loader);
    ~RemoteModelProvider() override;
    RemoteModelProvider(const RemoteModelProvider&) = delete;
    RemoteModelProvider& operator=(const RemoteModelProvider&) = delete;

    platform::rx::ReactiveCommand<>& ReloadCommand() override { return reloadCommand; }
    platform::rx::DisposablePtr Register(std::shared_ptr<game::IRemoteValue> remoteValue) override;

    // The registered values' defaults merged in registration order; a later key replaces an earlier.
    const platform::RemoteDefaults& GetDefault() override;
    void ApplyValue(std::string_view key, const platform::RemoteConfigValue& value) override;
    void Release() override { remoteValues.clear(); }

private:
    void Reload();
    void Unregister(const game::IRemoteValue* remoteValue);

    std::shared_ptr<IRemoteConfigurationLoader> loader;
    std::shared_ptr<framework::ILifeTime> lifeTime;
    platform::rx::DisposablePtr reloadDisposable;
    platform::RemoteDefaults defaultValues;
    framework::LifeTimeDefinition lifeTimeDefinition;
    std::vector<std::shared_ptr<game::IRemoteValue>> remoteValues;
    platform::rx::ReactiveCommand<> reloadCommand;
};

} // namespace rr::services
