#pragma once

#include "game/config/IGameConfiguration.h"
#include "game/config/ProfileConfiguration.h"
#include "platform/core/Asset.h"

#include <cstdint>
#include <memory>

namespace rr::game {

// The start-up configuration: a release and a debug profile, of which the game works on a run-time
// copy so that nothing it changes reaches an authored asset.
class GameConfiguration final : public platform::Asset, public IGameConfiguration {
    RR_ASSET(GameConfiguration)

public:
    std::int32_t targetFrameRate = 60;
    // In the editor, load the debug profile instead of the release profile.
    bool useDebugConfiguration = true;
    std::shared_ptr<ProfileConfiguration> releaseProfileData;
    std::shared_ptr<ProfileConfiguration> debugProfileData;

    // The run-time profile: copied from the chosen profile once per process; its levels map, free-
    // upgrade, ads and idle configurations are copied again on every call. Null (logged) when the
    // chosen profile is not set.
    std::shared_ptr<ProfileConfiguration> Load() const;

    // Each read loads (and so copies) again.
    std::shared_ptr<IUserProfileData> UserProfile() const override;
    std::shared_ptr<ILevelsMapData> LevelsMap() const override;
    std::shared_ptr<IVehiclesMapData> VehiclesMap() const override;
    std::shared_ptr<ILevelsRewardsData> LevelsRewardsMap() const override;
    std::shared_ptr<IAdsUpgradeConfiguration> AdsUpgradesData() const override;
    std::shared_ptr<IAdsConfiguration> AdsConfiguration() const override;
    std::shared_ptr<IIdleUpgradeConfiguration> IdleUpgradesConfiguration() const override;
    bool EnableRemoteConfig() const override;

    void DeclareFields(platform::FieldVisitor& f) override {
        f("targetFrameRate", targetFrameRate);
        f("useDebugConfiguration", useDebugConfiguration);
        f("releaseProfileData", releaseProfileData);
        f("debugProfileData", debugProfileData);
    }

private:
    mutable std::shared_ptr<ProfileConfiguration> cachedConfiguration;
};

} // namespace rr::game
