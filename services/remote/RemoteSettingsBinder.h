#pragma once

#include "framework/gamesystem/IBinder.h"
#include "game/ads/AdsConfiguration.h"
#include "game/levels/ILevelsMapData.h"
#include "game/progress/IProgressController.h"
#include "game/upgrades/AdsUpgradeConfiguration.h"
#include "services/remote/IRemoteSettingsController.h"

#include <memory>

namespace rr::services {

// Pushes five remote settings into the configurations that use them: the interstitial delay and
// switch into the ads configuration, the free-upgrade period and start level into the free-upgrade
// configuration, the level group into the levels map.
class RemoteSettingsBinder final : public framework::IBinder {
public:
    RemoteSettingsBinder(std::shared_ptr<IRemoteSettingsController> remoteSettings,
                         std::shared_ptr<game::IAdsConfiguration> adsConfiguration,
                         std::shared_ptr<game::IGroupIdentifier> levelsMapGroup,
                         std::shared_ptr<game::IAdsUpgradeDataWriter> adsUpgradeInfo,
                         std::shared_ptr<game::IProgressController> progressController);

    void Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) override;

    // A remote number outside the 32-bit range is held at the nearest end of it.
    static std::int32_t Narrow(std::int64_t value);

private:
    std::shared_ptr<IRemoteSettingsController> remoteSettings;
    std::shared_ptr<game::IAdsConfiguration> adsConfiguration;
    std::shared_ptr<game::IGroupIdentifier> levelsMapGroup;
    std::shared_ptr<game::IAdsUpgradeDataWriter> adsUpgradeInfo;
    std::shared_ptr<game::IProgressController> progressController;
};

} // namespace rr::services
