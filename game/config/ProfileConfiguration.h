#pragma once

#include "framework/context/IContext.h"
#include "framework/context/IContextDataSource.h"
#include "game/ads/AdsConfiguration.h"
#include "game/config/IGameConfiguration.h"
#include "game/idle/IdleUpgradeConfiguration.h"
#include "game/levels/LevelsMapConfiguration.h"
#include "game/profile/UserProfileModel.h"
#include "game/rewards/LevelsRewardsConfiguration.h"
#include "game/upgrades/AdsUpgradeConfiguration.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "platform/core/Asset.h"

#include <memory>
#include <string>

namespace rr::game {

// What a new player starts with, authored in the saved record format; an empty text keeps the
// record's constructor defaults.
struct AuthoredUserProfile {
    std::string levels;
    std::string vehicles;
    std::string resources;
    std::string player;
    std::string quests;
    std::string idleUpgrade;

    void DeclareFields(platform::FieldVisitor& f) {
        f("LEVELS_HISTORY", levels);
        f("VEHICLE_DATA", vehicles);
        f("USER_RESOURCE", resources);
        f("PLAYER_DATA", player);
        f("QUEST_DATA", quests);
        f("PLAYER_IDLE_UPGRADE_DATA", idleUpgrade);
    }
};

// A profile: the default user profile with every sub-configuration and the remote switch.
class ProfileConfiguration final : public platform::Asset,
                                   public IGameConfiguration,
                                   public framework::IContextDataSource {
    RR_ASSET(ProfileConfiguration)

public:
    bool enableRemoteConfig = true;
    AuthoredUserProfile userProfileRecords;
    std::shared_ptr<LevelsMapConfiguration> levelsMap;
    std::shared_ptr<VehiclesMapConfiguration> vehiclesMap;
    std::shared_ptr<LevelsRewardsConfiguration> levelRewards;
    std::shared_ptr<game::AdsConfiguration> adsConfiguration;
    std::shared_ptr<AdsUpgradeConfiguration> adsUpgrades;
    std::shared_ptr<IdleUpgradeConfiguration> idleUpgrades;

    // The user profile of this object, made from the authored records on first use; a copy of the
    // configuration makes its own.
    const std::shared_ptr<UserProfileModel>& Profile() const;

    std::shared_ptr<IUserProfileData> UserProfile() const override { return Profile(); }
    std::shared_ptr<ILevelsMapData> LevelsMap() const override { return levelsMap; }
    std::shared_ptr<IVehiclesMapData> VehiclesMap() const override { return vehiclesMap; }
    std::shared_ptr<ILevelsRewardsData> LevelsRewardsMap() const override { return levelRewards; }
    std::shared_ptr<IAdsUpgradeConfiguration> AdsUpgradesData() const override { return adsUpgrades; }
    std::shared_ptr<IAdsConfiguration> AdsConfiguration() const override { return adsConfiguration; }
    std::shared_ptr<IIdleUpgradeConfiguration> IdleUpgradesConfiguration() const override {
        return idleUpgrades;
    }
    bool EnableRemoteConfig() const override { return enableRemoteConfig; }

    // Publishes each part under its interface type.
    void Register(framework::IContext& context) override;

    void DeclareFields(platform::FieldVisitor& f) override {
        f("enableRemoteConfig", enableRemoteConfig);
        f("userProfile", userProfileRecords);
        f("levelsMap", levelsMap);
        f("vehiclesMap", vehiclesMap);
        f("levelRewards", levelRewards);
        f("adsConfiguration", adsConfiguration);
        f("adsUpgrades", adsUpgrades);
        f("idleUpgrades", idleUpgrades);
    }

private:
    mutable std::shared_ptr<UserProfileModel> userProfile;
};

} // namespace rr::game
