/*
 * Exposes the idle upgrade as read-only properties to watch and commands to execute, over state
 * that changes only in private methods. Callers never upgrade or collect directly: they execute a
 * command and see the outcome in the properties. The collaborators are shared, and all but the
 * model may be null, in which case the steps that need them are skipped.
 */
#pragma once

#include "framework/gamesystem/GameController.h"
#include "game/ads/IAdsController.h"
#include "game/idle/IOfflineUpgradeController.h"
#include "game/idle/IdleUpgradeConfiguration.h"
#include "game/profile/UserIdleUpgradeModel.h"
#include "game/resources/IGameResourceController.h"
#include "platform/rx/ReactiveProperty.h"

#include <memory>
#include <string_view>

namespace rr::game {

// Idle levels bought with resources, and the reward for the time away since the last status check:
// taken once, or doubled once the player's own rewarded advertisement pays out.
class OfflineUpgradeController final : public framework::GameController, public IOfflineUpgradeController {
public:
    static constexpr std::string_view OfflineUpgradeEvent = "GAMEPLAY/OFFLINE_REWARD_UPGRADE";
    // Sent with the advertisement request and compared with the placement in each status, so both
    // uses have to keep the same text.
    static constexpr std::string_view offlinePlacementName = "DoubleTimeReward";
    // Both commands run this long after the last execution of a burst.
    static constexpr double kThrottleSeconds = 0.1;

    // Runs one status check before returning.
    OfflineUpgradeController(std::shared_ptr<UserIdleUpgradeModel> profileModel,
                             std::shared_ptr<IIdleUpgradeConfiguration> configuration,
                             std::shared_ptr<IAdsController> adsController,
                             std::shared_ptr<IGameResourceController> resourceController);
    ~OfflineUpgradeController() override;

    // The reference points into the shared model, not into a copy held here.
    const platform::rx::IReadOnlyReactiveProperty<std::int32_t>& Level() const override {
        return profileUpgradeModel->level;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsRewardAvailable() const override {
        return isRewardAvailable;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsUpgradeAvailable() const override {
        return isUpgradeAvailable;
    }
    platform::rx::ReactiveCommand<>& UpdateCommand() override { return updateCommand; }
    const platform::rx::IReadOnlyReactiveProperty<ResourceData>& OfflineReward() const override {
        return idleReward;
    }
    const platform::rx::IObservable<std::int32_t>& UpgradeLevelUp() const override { return upgradeLevelUp; }
    platform::rx::ReactiveCommand<>& LeveUpCommand() override { return levelUpCommand; }
    // Executing with true asks for the advertisement and the doubled reward; false takes the plain
    // reward.
    platform::rx::ReactiveCommand<bool>& TryApplyReward() override { return applyReward; }

    // Whether a doubled reward waits for its advertisement's result.
    bool IsDoublePending() const { return doublePending; }

private:
    void UpdateRewardStatus();
    void TryToUpgrade();
    void Take();
    void RequestDouble();
    void OnAdsStatus(const AdsStatusData& status);
    std::int64_t AwayTime(std::int64_t now) const;

    // Never null after construction: a missing model is replaced by a fresh one, so the methods
    // use it unchecked.
    std::shared_ptr<UserIdleUpgradeModel> profileUpgradeModel;
    std::shared_ptr<IIdleUpgradeConfiguration> configuration;
    std::shared_ptr<IAdsController> adsController;
    std::shared_ptr<IGameResourceController> resourceController;
    // Raised by a status check and lowered only by a payout; a check that finds too little time
    // away does not lower it.
    platform::rx::ReactiveProperty<bool> isRewardAvailable{false};
    platform::rx::ReactiveProperty<bool> isUpgradeAvailable{false};
    platform::rx::ReactiveCommand<> updateCommand;
    platform::rx::ReactiveCommand<> levelUpCommand;
    platform::rx::ReactiveCommand<std::int32_t> upgradeLevelUp;
    platform::rx::ReactiveCommand<bool> applyReward;
    // Meaningful only while `isRewardAvailable` is true; the last amount stays here after it has
    // been paid.
    platform::rx::ReactiveProperty<ResourceData> idleReward{ResourceData{}};
    // Set by RequestDouble; cleared by a plain take, a failed advertisement or a rewarded one.
    bool doublePending = false;
};

} // namespace rr::game
