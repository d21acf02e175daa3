/*
 * Gathers the separate profile records into one object. Game code reaches them through the
 * interface, mostly as narrower per-record interfaces, while code that loads or saves can use the
 * concrete fields of the model. Both routes share ownership of the same record objects, so a
 * change made through one is seen through the other.
 */
#pragma once

#include "game/profile/AdData.h"
#include "game/profile/PlayerProfileModel.h"
#include "game/profile/QuestsDataModel.h"
#include "game/profile/UserIdleUpgradeModel.h"
#include "game/profile/UserLevelsModel.h"
#include "game/profile/UserResourcesModel.h"
#include "game/profile/UserVehiclesModel.h"
#include "game/remote/RemoteSettingsModel.h"

#include <memory>

namespace rr::game {

// The getters are const but hand out records that can be modified. A caller that keeps a returned
// pointer keeps that record alive, yet misses later changes once a load puts another object in the
// field, so fetch it again after loading.
class IUserProfileData {
public:
    virtual ~IUserProfileData() = default;
    virtual std::shared_ptr<IUserResourcesData> ResourcesData() const = 0;
    virtual std::shared_ptr<IUserLevelsData> LevelsData() const = 0;
    virtual std::shared_ptr<IUserVehiclesData> VehiclesData() const = 0;
    virtual std::shared_ptr<IRemoteSettingsData> RemoteData() const = 0;
    virtual std::shared_ptr<IPlayerProfileData> PlayerData() const = 0;
    virtual std::shared_ptr<IUserIdleUpgradeData> IdleUpgradeData() const = 0;
    virtual std::shared_ptr<QuestsDataModel> QuestData() const = 0;
    // The type is written as game::AdData because the method of the same name hides it inside the
    // class.
    virtual std::shared_ptr<game::AdData> AdData() const = 0;
};

// The player's whole state in memory. Loading replaces record objects, so the properties return
// whatever record a field holds at the moment of the call.
class UserProfileModel final : public IUserProfileData {
public:
    // Each field starts with a default record, so the getters return non-null pointers even before
    // anything is loaded.
    std::shared_ptr<UserResourcesModel> resourcesModel = std::make_shared<UserResourcesModel>();
    std::shared_ptr<UserLevelsModel> levelsModel = std::make_shared<UserLevelsModel>();
    std::shared_ptr<UserVehiclesModel> vehiclesModel = std::make_shared<UserVehiclesModel>();
    std::shared_ptr<PlayerProfileModel> playerModel = std::make_shared<PlayerProfileModel>();
    std::shared_ptr<RemoteSettingsModel> remoteModel = std::make_shared<RemoteSettingsModel>();
    // Handed out by IdleUpgradeData, despite the different field name.
    std::shared_ptr<UserIdleUpgradeModel> OfflineRewardModel = std::make_shared<UserIdleUpgradeModel>();
    std::shared_ptr<QuestsDataModel> questDataModel = std::make_shared<QuestsDataModel>();
    std::shared_ptr<game::AdData> adData = std::make_shared<game::AdData>();

    std::shared_ptr<IUserResourcesData> ResourcesData() const override { return resourcesModel; }
    std::shared_ptr<IUserLevelsData> LevelsData() const override { return levelsModel; }
    std::shared_ptr<IUserVehiclesData> VehiclesData() const override { return vehiclesModel; }
    std::shared_ptr<IRemoteSettingsData> RemoteData() const override { return remoteModel; }
    std::shared_ptr<IPlayerProfileData> PlayerData() const override { return playerModel; }
    std::shared_ptr<IUserIdleUpgradeData> IdleUpgradeData() const override { return OfflineRewardModel; }
    std::shared_ptr<QuestsDataModel> QuestData() const override { return questDataModel; }
    std::shared_ptr<game::AdData> AdData() const override { return adData; }
};

} // namespace rr::game
