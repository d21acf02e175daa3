/*
 * Connects the remote settings to the game configurations by subscription. Bind takes the settings
 * object once, then subscribes to its individual properties and ties every subscription to the
 * lifetime it is given. The callbacks capture the settings and their target but not the binder, so
 * they do not depend on it staying alive. Settings that arrive as 64-bit numbers pass through
 * Narrow where the target takes 32 bits. A missing target costs only the bindings that need it,
 * whereas missing settings stop everything.
 */
#include "services/remote/RemoteSettingsBinder.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/logging/GameLog.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace rr::services {

RemoteSettingsBinder::RemoteSettingsBinder(std::shared_ptr<IRemoteSettingsController> remoteSettings,
                                           std::shared_ptr<game::IAdsConfiguration> adsConfiguration,
                                           std::shared_ptr<game::IGroupIdentifier> levelsMapGroup,
                                           std::shared_ptr<game::IAdsUpgradeDataWriter> adsUpgradeInfo,
                                           std::shared_ptr<game::IProgressController> progressController)
    : remoteSettings(std::move(remoteSettings)), adsConfiguration(std::move(adsConfiguration)),
      levelsMapGroup(std::move(levelsMapGroup)), adsUpgradeInfo(std::move(adsUpgradeInfo)),
      progressController(std::move(progressController)) {}

// Clamps while the value is still 64 bits wide, since a bare cast would wrap: 3000000000 becomes
// 2147483647 here, not -1294967296.
std::int32_t RemoteSettingsBinder::Narrow(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void RemoteSettingsBinder::Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    using framework::RxLifetimeExtension;
    // Read once, not observed. The controller publishes the same object at every reload, so
    // subscriptions to its properties stay valid and a repeated notification needs no new binding.
    const auto settings = remoteSettings ? remoteSettings->RemoteSettings().Value() : nullptr;
    if (!settings) {
        framework::GameLog::LogError("RemoteSettingsBinder: no remote settings; nothing is bound");
        return;
    }
    // The settings object lives with the profile; the subscriptions hold it so it outlives them.
    if (adsConfiguration) {
        RxLifetimeExtension::AddTo(
            settings->InterstitialDelay().Subscribe([settings, ads = adsConfiguration](float delay) {
                ads->InterstitialDelay().SetValue(delay);
            }),
            lifeTime);
    }
    // Period and start level are separate subscriptions, so the writer can briefly hold a new
    // value of one beside the old value of the other.
    if (adsUpgradeInfo) {
        RxLifetimeExtension::AddTo(
            settings->AdsUpgradePeriod().Subscribe([settings, writer = adsUpgradeInfo](std::int64_t period) {
                writer->SetUpgradePeriod(Narrow(period));
            }),
            lifeTime);
        RxLifetimeExtension::AddTo(settings->AdsUpgradeStartLevel().Subscribe(
                                       [settings, writer = adsUpgradeInfo](std::int64_t level) {
                                           writer->SetStartLevel(Narrow(level));
                                       }),
                                   lifeTime);
    }
    if (levelsMapGroup) {
        RxLifetimeExtension::AddTo(
            settings->LevelGroupId().Subscribe(
                [settings, group = levelsMapGroup](std::int64_t id) { group->SetUpGroupId(Narrow(id)); }),
            lifeTime);
    }
    // Checked last so that the bindings above stand even when the switch cannot be bound. A
    // missing ads configuration, passed over silently for the delay, is reported here.
    if (!adsConfiguration || !progressController) {
        framework::GameLog::LogError("RemoteSettingsBinder: no ads configuration or progress service; the "
                                     "interstitial switch is not bound");
        return;
    }
    // Tied to the lifetime as well, so nothing is pushed once the binding has ended.
    RxLifetimeExtension::AddTo(progressController->LevelsCounter()
                                   .CombineLatest(settings->InterstitialEnabledLevel())
                                   .Subscribe([settings, ads = adsConfiguration](
                                                  const std::pair<std::int32_t, std::int64_t>& latest) {
                                       // Runs when either side changes, once both have a value, so
                                       // a completed level and a freshly fetched start level both
                                       // re-evaluate the switch.
                                       const auto [counter, startLevel] = latest;
                                       // The counter is widened instead of the start level being
                                       // narrowed, so a huge remote level keeps its real value and
                                       // stays out of reach. The bound is inclusive: with a start
                                       // level of 3, a counter of 2 gives false and 3 gives true.
                                       const bool enabled = static_cast<std::int64_t>(counter) >= startLevel;
                                       framework::GameLog::LogRuntime(fmt::format(
                                           "ADS progress set interstitial state {} configLevel {} Level {}",
                                           enabled ? "True" : "False", startLevel, counter));
                                       ads->IsInterstitialEnabled().SetValue(enabled);
                                   }),
                               lifeTime);
}

} // namespace rr::services
