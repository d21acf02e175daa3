#pragma once

#include "platform/remoteconfig/RemoteConfigService.h"
#include "services/remote/IRemoteConfigurationLoader.h"

#include <memory>

namespace rr::services {

// One reload against the remote-configuration service: dependency check, defaults, fetch (up to 5
// attempts), activation, and the application of every value the service knows to the model. The
// check, the fetch and the activation run on the service's thread; everything that touches the
// model runs on the main thread, handed over through the main-thread dispatcher.
class FirebaseRemoteConfigurationLoader final : public IRemoteConfigurationLoader {
public:
    static constexpr double DefaultCacheExpirationSeconds = 20.0;
    static constexpr int FetchAttempts = 5;

    FirebaseRemoteConfigurationLoader();
    explicit FirebaseRemoteConfigurationLoader(
        double cacheExpirationSeconds, std::shared_ptr<platform::RemoteConfigService> service = nullptr);

    platform::rx::Stream<platform::rx::Unit>
    UpdateRemoteAsync(std::shared_ptr<game::IRemoteValue> model) override;

    double CacheExpiration() const { return cacheExpiration; }

    // Hands every value the service knows to the model; main thread only. An error is logged and
    // thrown on.
    static void UpdateRemoteModel(platform::RemoteConfigService& service, game::IRemoteValue& model);

private:
    double cacheExpiration;
    std::shared_ptr<platform::RemoteConfigService> service;
};

} // namespace rr::services
