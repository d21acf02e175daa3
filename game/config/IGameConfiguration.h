/*
 * Gives read access to the configuration parts through one abstract interface, implemented both by
 * a single profile and by the object that chooses between profiles.
 */
#pragma once

#include <memory>

namespace rr::game {

// Forward declarations are enough for the shared pointers returned below; a caller that uses a
// part must include its full definition.
class IAdsConfiguration;
class IAdsUpgradeConfiguration;
class IIdleUpgradeConfiguration;
class ILevelsMapData;
class ILevelsRewardsData;
class IUserProfileData;
class IVehiclesMapData;

// The configuration as a whole, as the composition root and through it the game read it.
class IGameConfiguration {
public:
    virtual ~IGameConfiguration() = default;
    virtual std::shared_ptr<IUserProfileData> UserProfile() const = 0;
    virtual std::shared_ptr<ILevelsMapData> LevelsMap() const = 0;
    virtual std::shared_ptr<IVehiclesMapData> VehiclesMap() const = 0;
    virtual std::shared_ptr<ILevelsRewardsData> LevelsRewardsMap() const = 0;
    virtual std::shared_ptr<IAdsUpgradeConfiguration> AdsUpgradesData() const = 0;
    virtual std::shared_ptr<IAdsConfiguration> AdsConfiguration() const = 0;
    virtual std::shared_ptr<IIdleUpgradeConfiguration> IdleUpgradesConfiguration() const = 0;
    virtual bool EnableRemoteConfig() const = 0;
};

} // namespace rr::game
