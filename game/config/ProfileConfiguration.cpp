/*
 * Builds a profile's starting user data from its authored texts and publishes the profile's parts
 * to a context. Both direct reads and Register get the user data through Profile, so they share
 * one model per profile object.
 */
#include "game/config/ProfileConfiguration.h"

#include "game/persistence/SerializationUtils.h"
#include "platform/core/Log.h"

namespace rr::game {

namespace {

// Replaces the record only after a successful parse. Empty text returns silently, while text that
// fails to parse is logged and leaves the record as constructed, so one bad record does not stop
// the others.
template <class T>
void TakeAuthored(const std::string& text, std::string_view key, std::shared_ptr<T>& record,
                  std::string_view asset) {
    if (text.empty()) return;
    std::string error;
    if (auto authored = SerializationUtils::Deserialize<T>(text, key, &error)) {
        record = std::move(authored);
        return;
    }
    platform::Log::Error("ProfileConfiguration \"" + std::string(asset) + "\": the authored \"" +
                         std::string(key) + "\" " + error + "; the record keeps its defaults");
}

} // namespace

const std::shared_ptr<UserProfileModel>& ProfileConfiguration::Profile() const {
    // Once the model exists, later edits to the authored texts no longer reach it.
    if (userProfile) return userProfile;
    userProfile = std::make_shared<UserProfileModel>();
    const auto& r = userProfileRecords;
    TakeAuthored(r.levels, "LEVELS_HISTORY", userProfile->levelsModel, name());
    TakeAuthored(r.vehicles, "VEHICLE_DATA", userProfile->vehiclesModel, name());
    TakeAuthored(r.resources, "USER_RESOURCE", userProfile->resourcesModel, name());
    TakeAuthored(r.player, "PLAYER_DATA", userProfile->playerModel, name());
    TakeAuthored(r.quests, "QUEST_DATA", userProfile->questDataModel, name());
    TakeAuthored(r.idleUpgrade, "PLAYER_IDLE_UPGRADE_DATA", userProfile->OfflineRewardModel, name());
    return userProfile;
}

void ProfileConfiguration::Register(framework::IContext& context) {
    context.Publish(std::shared_ptr<ILevelsRewardsData>(levelRewards));
    context.Publish(std::shared_ptr<IUserProfileData>(Profile()));
    context.Publish(std::shared_ptr<ILevelsMapData>(levelsMap));
    context.Publish(std::shared_ptr<IVehiclesMapData>(vehiclesMap));
    context.Publish(std::shared_ptr<IAdsUpgradeConfiguration>(adsUpgrades));
    context.Publish(std::shared_ptr<IAdsConfiguration>(adsConfiguration));
    // The same object as the read interface published above, so what is written through this one
    // shows to its readers; levelsMap is likewise published under two types.
    context.Publish(std::shared_ptr<IAdsUpgradeDataWriter>(adsUpgrades));
    context.Publish(std::shared_ptr<IGroupIdentifier>(levelsMap));
    context.Publish(std::shared_ptr<IIdleUpgradeConfiguration>(idleUpgrades));
    // The cast goes down to the concrete class first because the interface is a separate base.
    // shared_from_this needs this object to be owned by a shared pointer already.
    context.Publish(std::static_pointer_cast<IGameConfiguration>(
        std::static_pointer_cast<ProfileConfiguration>(shared_from_this())));
}

} // namespace rr::game
