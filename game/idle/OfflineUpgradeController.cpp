/*
 * Buys idle levels with resources and turns time away into a reward that is paid once, or twice
 * over after a rewarded advertisement. The constructor wires the commands to the private methods,
 * and results leave through reactive properties. A status check computes the offer and restamps
 * the last activation time. After that `isRewardAvailable` gates both ways of paying, while
 * `doublePending` ties an advertisement result to a request made here.
 */
#include "game/idle/OfflineUpgradeController.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/logging/GameLog.h"
#include "platform/core/Application.h"
#include "platform/fsm/Fsm.h"

#include <algorithm>
#include <limits>
#include <string>

namespace rr::game {

using framework::RxLifetimeExtension;

OfflineUpgradeController::OfflineUpgradeController(
    std::shared_ptr<UserIdleUpgradeModel> profileModel,
    std::shared_ptr<IIdleUpgradeConfiguration> configuration, std::shared_ptr<IAdsController> adsController,
    std::shared_ptr<IGameResourceController> resourceController)
    : profileUpgradeModel(profileModel ? profileModel : std::make_shared<UserIdleUpgradeModel>()),
      configuration(std::move(configuration)), adsController(std::move(adsController)),
      resourceController(std::move(resourceController)) {
    if (!profileModel) framework::GameLog::LogError("Idle upgrade: no idle record; a fresh one is used");
    const auto& lifeTime = LifeTime();
    RxLifetimeExtension::AddTo(
        updateCommand.Throttle(kThrottleSeconds).Subscribe([this] { UpdateRewardStatus(); }), lifeTime);
    RxLifetimeExtension::AddTo(
        levelUpCommand.Throttle(kThrottleSeconds).Subscribe([this] { TryToUpgrade(); }), lifeTime);
    // Listening before any request, so a result reported at once (no SDK) still counts.
    if (this->adsController) {
        RxLifetimeExtension::AddTo(this->adsController->AdsStatusNotification().Subscribe(
                                       [this](const AdsStatusData& status) { OnAdsStatus(status); }),
                                   lifeTime);
    }
    RxLifetimeExtension::AddTo(applyReward.Subscribe([this](bool doubled) {
        if (doubled) {
            RequestDouble();
        } else {
            Take();
        }
    }),
                               lifeTime);
    // Skip(1) drops the first value delivered, so the event goes out for later level values only.
    RxLifetimeExtension::AddTo(profileUpgradeModel->level.Skip(1).Subscribe(
                                   [](std::int32_t) { platform::fsm::Broadcast(OfflineUpgradeEvent); }),
                               lifeTime);
    UpdateRewardStatus();
}

OfflineUpgradeController::~OfflineUpgradeController() {
    // Runs while the reactive members still exist; the base destructor starts only after they are
    // destroyed, and the subscriptions capture `this`.
    Dispose();
}

// Seconds since the last stamp, in 64 bits: a stamp of 1000 and a `now` of 4600 give 3600. A clock
// set back gives a negative result.
std::int64_t OfflineUpgradeController::AwayTime(std::int64_t now) const {
    return now - static_cast<std::int64_t>(profileUpgradeModel->lastActivationTime.Value());
}

void OfflineUpgradeController::UpdateRewardStatus() {
    if (!configuration) {
        framework::GameLog::LogError("Idle upgrade: no configuration");
        return;
    }
    const std::int32_t level = profileUpgradeModel->level.Value();
    const auto cost = configuration->UpgradeCost();
    // Without a price formula or a resource controller the flag keeps its previous value.
    if (cost && resourceController) {
        // The price asked is that of the next level. At the largest level the sum would overflow,
        // so the level itself is priced, and TryToUpgrade refuses to go further.
        isUpgradeAvailable.SetValue(resourceController->IsEnoughResources(cost->CalculateUpgradeCost(
            level == std::numeric_limits<std::int32_t>::max() ? level : level + 1)));
    }

    // Read once, so the time away and the new stamp share one instant. The stamp moves even when
    // no reward is due: with a minimum of 600, checks at 0, 400 and 800 see two gaps of 400 and
    // offer nothing.
    const std::int64_t now = platform::Application::UtcNowUnixSeconds();
    const std::int64_t away = AwayTime(now);
    // A shorter gap leaves an offer that is already waiting untouched; a long enough one replaces
    // its amount.
    if (away >= configuration->MinOutOfKeyboardSeconds()) {
        if (const auto reward = configuration->UpgradeReward()) {
            // The offer first, so whoever follows the flag reads the new amount.
            idleReward.SetValue(reward->CalculateReward(level, away));
            isRewardAvailable.SetValue(true);
        } else {
            framework::GameLog::LogError("Idle upgrade: no reward formula");
        }
    }
    // The saved field is 32 bits; the arithmetic above is not.
    profileUpgradeModel->lastActivationTime.SetValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        now, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
}

void OfflineUpgradeController::TryToUpgrade() {
    if (!configuration || !resourceController) return;
    const auto cost = configuration->UpgradeCost();
    const std::int32_t level = profileUpgradeModel->level.Value();
    if (!cost || level == std::numeric_limits<std::int32_t>::max()) return;
    // The price is applied before the level rises, so a refusal leaves the level as it was. Going
    // from level 3 asks the price of level 4.
    if (!resourceController->TryApplyResource(cost->CalculateUpgradeCost(level + 1))) return;
    profileUpgradeModel->level.SetValue(level + 1);
    // Affordability now concerns the level after the new one, so it has to be worked out again.
    UpdateRewardStatus();
}

void OfflineUpgradeController::Take() {
    // Only a waiting reward pays, and only once.
    if (!isRewardAvailable.Value() || !resourceController) return;
    // Taking the plain reward cancels a doubling still under way, so its late result is ignored.
    doublePending = false;
    resourceController->TryApplyResource(idleReward.Value());
    isRewardAvailable.SetValue(false);
}

void OfflineUpgradeController::RequestDouble() {
    if (!isRewardAvailable.Value() || !adsController) return;
    // Set before the command runs, because a result reported during Execute would otherwise be
    // dropped by OnAdsStatus.
    doublePending = true;
    adsController->ShowRewardedCommand().Execute(std::string(offlinePlacementName));
}

void OfflineUpgradeController::OnAdsStatus(const AdsStatusData& status) {
    // Only the result of our own request: another placement's reward pays nothing here.
    if (!doublePending || status.Type != AdsType::Rewarded || status.Placement != offlinePlacementName)
        return;
    // A failure ends the request but keeps the offer, which can still be taken plainly or
    // requested doubled again.
    if (status.Status == AdsStatus::Failed) {
        doublePending = false;
        return;
    }
    // Other statuses leave the request pending until a final one arrives.
    if (status.Status != AdsStatus::Rewarded) return;
    doublePending = false;
    if (!isRewardAvailable.Value() || !resourceController) return;
    // A copy, so both applications pay the same amount even if a listener changes `idleReward` in
    // between: an offer of 50 pays 50 and 50.
    const ResourceData reward = idleReward.Value();
    resourceController->TryApplyResource(reward);
    resourceController->TryApplyResource(reward);
    isRewardAvailable.SetValue(false);
}

} // namespace rr::game
