#pragma once

#include "framework/gamesystem/GameController.h"
#include "game/idle/IOfflineUpgradeController.h"
#include "game/idle/IdleUpgradeConfiguration.h"
#include "game/resources/IGameResourceController.h"
#include "ui/idle/OfflineUpgradeUiModel.h"

#include <functional>
#include <memory>

namespace rr::ui {

class IOfflineUpgradeUiController {
public:
    virtual ~IOfflineUpgradeUiController() = default;
    // A refresh for an idle level, 10 ms after the last request of a burst.
    virtual platform::rx::ReactiveCommand<std::int32_t>& UpdateCommand() = 0;
};

// Mirrors the idle upgrade service on the screen: level, force, the next level's cost (held of
// needed when short) and the waiting reward; the upgrade button levels up or, when short, runs
// `notEnoughtMoneyCallback`.
class OfflineRewardUiController final : public framework::GameController, public IOfflineUpgradeUiController {
public:
    static constexpr double kUpdateDelay = 0.01;

    // Refreshes once before it returns.
    OfflineRewardUiController(std::shared_ptr<OfflineUpgradeUiModel> uiModel,
                              std::shared_ptr<OfflineRewardInfoUiModel> rewardInfo,
                              std::shared_ptr<game::IOfflineUpgradeController> offlineUpgradeController,
                              std::shared_ptr<game::IIdleUpgradeCost> upgradeCost,
                              std::shared_ptr<game::IGameResourceController> resourceController,
                              std::shared_ptr<game::IIdleUpgradeConfiguration> configuration,
                              std::function<void()> notEnoughtMoneyCallback);
    ~OfflineRewardUiController() override;

    platform::rx::ReactiveCommand<std::int32_t>& UpdateCommand() override { return updateCommand; }

    void UpdateUpgradeView(std::int32_t level);

private:
    void UpdateRewardInfo();
    void OnUpgrade();

    std::shared_ptr<OfflineUpgradeUiModel> uiModel;
    std::shared_ptr<OfflineRewardInfoUiModel> rewardInfo;
    std::shared_ptr<game::IOfflineUpgradeController> offlineUpgradeController;
    std::shared_ptr<game::IIdleUpgradeCost> upgradeCost;
    std::shared_ptr<game::IGameResourceController> resourceController;
    std::shared_ptr<game::IIdleUpgradeConfiguration> configuration;
    std::function<void()> notEnoughtMoneyCallback;
    platform::rx::ReactiveCommand<std::int32_t> updateCommand;
};

} // namespace rr::ui
