/*
 * Keeps the idle upgrade screen's models in step with the game services. A level comes in through
 * the throttled update command or the direct call in the constructor, and one pass then rewrites
 * level, force, cost and reward. A press on the upgrade button travels the other way and relies on
 * the affordability that the last pass stored in the model.
 */
#include "ui/idle/OfflineRewardUiController.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "ui/resources/ResourceUiModel.h"

#include <limits>

namespace rr::ui {

OfflineRewardUiController::OfflineRewardUiController(
    std::shared_ptr<OfflineUpgradeUiModel> uiModel, std::shared_ptr<OfflineRewardInfoUiModel> rewardInfo,
    std::shared_ptr<game::IOfflineUpgradeController> offlineUpgradeController,
    std::shared_ptr<game::IIdleUpgradeCost> upgradeCost, std::shared_ptr<game::IGameResourceController> resourceController,
    std::shared_ptr<game::IIdleUpgradeConfiguration> configuration, std::function<void()> notEnoughtMoneyCallback)
    : uiModel(std::move(uiModel)), rewardInfo(std::move(rewardInfo)),
      offlineUpgradeController(std::move(offlineUpgradeController)), upgradeCost(std::move(upgradeCost)),
      resourceController(std::move(resourceController)), configuration(std::move(configuration)),
      notEnoughtMoneyCallback(std::move(notEnoughtMoneyCallback)) {
    using framework::RxLifetimeExtension;
    RxLifetimeExtension::AddTo(
        updateCommand.Throttle(kUpdateDelay).Subscribe([this](std::int32_t level) { UpdateUpgradeView(level); }),
        LifeTime());
    // The parameters share the members' names and have been moved from by now, so the filled
    // members must be reached through this.
    RxLifetimeExtension::AddTo(this->uiModel->upgrade.Subscribe([this] { OnUpgrade(); }), LifeTime());
    UpdateUpgradeView(this->offlineUpgradeController->Level().Value());
}

// Disposed here, while this class's own members still exist; a base destructor would run after
// they are gone.
OfflineRewardUiController::~OfflineRewardUiController() { Dispose(); }

void OfflineRewardUiController::UpdateUpgradeView(std::int32_t level) {
    auto& model = *uiModel;
    // The entries are despawned before Clear, which drops them from the list.
    for (const auto& entry : model.upgradeCost->Items())
        if (entry) entry->MakeDespawn();
    model.upgradeCost->Clear();
    // Stands as the final value only when there is no cost service; otherwise the affordability
    // test below replaces it.
    model.isActive.SetValue(offlineUpgradeController->IsUpgradeAvailable().Value());
    model.level.SetValue(level);
    model.force.SetValue(5 * level);
    UpdateRewardInfo();
    if (!upgradeCost) return;
    // The last level there is has no next one to price.
    const auto cost = upgradeCost->CalculateUpgradeCost(level == std::numeric_limits<std::int32_t>::max() ? level : level + 1);
    const bool affordable = resourceController->IsEnoughResources(cost);
    model.isActive.SetValue(affordable);
    // With a cost of 100, a player holding 30 gets 30 and 100 here, one holding 150 gets 100 and
    // 0.
    const std::int32_t shown = affordable ? cost.Count : resourceController->GetResource(cost.Type).Count;
    model.upgradeCost->Add(ResourceUiModel::Spawn(cost.Type, shown, affordable ? 0 : cost.Count));
}

void OfflineRewardUiController::UpdateRewardInfo() {
    const game::ResourceData reward = offlineUpgradeController->OfflineReward().Value();
    uiModel->isRewardInfoActive.SetValue(offlineUpgradeController->IsRewardAvailable().Value());
    if (const auto& old = rewardInfo->reward.Value()) old->MakeDespawn();
    rewardInfo->reward.SetValue(ResourceUiModel::Spawn(reward.Type, reward.Count, 0));
}

void OfflineRewardUiController::OnUpgrade() {
    if (uiModel->isActive.Value()) {
        offlineUpgradeController->LeveUpCommand().Execute();
        return;
    }
    if (notEnoughtMoneyCallback) notEnoughtMoneyCallback();
}

} // namespace rr::ui
