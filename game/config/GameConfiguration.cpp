/*
 * Picks the debug or release profile, keeps one run-time copy of it in cachedConfiguration, and
 * answers each configuration read from that copy. Every getter goes through Load, which also
 * replaces four parts of the copy, so a read of one part renews the others too. Code that must
 * keep working on the same object should hold the pointer it got rather than read it again.
 */
#include "game/config/GameConfiguration.h"

#include "platform/core/Application.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"

namespace rr::game {

std::shared_ptr<ProfileConfiguration> GameConfiguration::Load() const {
    // The field stays empty when no profile is set, so the next call looks, and logs, again.
    if (!cachedConfiguration) {
        // Outside the editor the flag has no effect and the release profile is used.
        const bool debug = platform::Application::isEditor() && useDebugConfiguration;
        const auto& chosen = debug ? debugProfileData : releaseProfileData;
        if (!chosen) {
            platform::Log::Error(std::string("GameConfiguration: the ") + (debug ? "debug" : "release") +
                                 " profile is not set");
            return nullptr;
        }
        cachedConfiguration = platform::Instantiate(chosen);
    }
    auto& c = *cachedConfiguration;
    // The first call copies what the profile copy refers to; later calls copy the previous copy,
    // so changes made to that one carry over. The vehicles map and level rewards are not renewed
    // here.
    c.levelsMap = platform::Instantiate(c.levelsMap);
    c.adsUpgrades = platform::Instantiate(c.adsUpgrades);
    c.adsConfiguration = platform::Instantiate(c.adsConfiguration);
    c.idleUpgrades = platform::Instantiate(c.idleUpgrades);
    return cachedConfiguration;
}

namespace {

template <class Fn>
auto PartOf(const std::shared_ptr<ProfileConfiguration>& profile, Fn&& part) -> decltype(part(*profile)) {
    // For the getters below, the empty value is a null pointer of the interface type that the
    // lambda returns.
    if (!profile) return {};
    return part(*profile);
}

} // namespace

std::shared_ptr<IUserProfileData> GameConfiguration::UserProfile() const {
    return PartOf(Load(), [](const ProfileConfiguration& p) { return p.UserProfile(); });
}
std::shared_ptr<ILevelsMapData> GameConfiguration::LevelsMap() const {
    return PartOf(Load(), [](const ProfileConfiguration& p) { return p.LevelsMap(); });
}
std::shared_ptr<IVehiclesMapData> GameConfiguration::VehiclesMap() const {
    return PartOf(Load(), [](const ProfileConfiguration& p) { return p.VehiclesMap(); });
}
std::shared_ptr<ILevelsRewardsData> GameConfiguration::LevelsRewardsMap() const {
    return PartOf(Load(), [](const ProfileConfiguration& p) { return p.LevelsRewardsMap(); });
}
std::shared_ptr<IAdsUpgradeConfiguration> GameConfiguration::AdsUpgradesData() const {
    return PartOf(Load(), [](const ProfileConfiguration& p) { return p.AdsUpgradesData(); });
}
std::shared_ptr<IAdsConfiguration> GameConfiguration::AdsConfiguration() const {
    return PartOf(Load(), [](const ProfileConfiguration& p) { return p.AdsConfiguration(); });
}
std::shared_ptr<IIdleUpgradeConfiguration> GameConfiguration::IdleUpgradesConfiguration() const {
    return PartOf(Load(), [](const ProfileConfiguration& p) { return p.IdleUpgradesConfiguration(); });
}
bool GameConfiguration::EnableRemoteConfig() const {
    const auto profile = Load();
    // Without a profile the remote configuration counts as switched off.
    return profile && profile->EnableRemoteConfig();
}

} // namespace rr::game
