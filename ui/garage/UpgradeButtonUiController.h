#pragma once

#include "framework/gamesystem/GameController.h"
#include "game/resources/IGameResourceController.h"
#include "game/vehicles/IVehiclesController.h"
#include "ui/garage/IUpgradePanelUiController.h"
#include "ui/garage/UpgradeSourceUiModel.h"
#include "ui/garage/UpgradesUiModel.h"

#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace rr::ui {

class IUpgradeButtonUiController {
public:
    virtual ~IUpgradeButtonUiController() = default;
    // A refresh 200 ms after the last request of a burst.
    virtual platform::rx::ReactiveCommand<>& UpdateCommand() = 0;
};

// Picks, on every refresh, the most useful thing to do next with the player's resources, in this
// order: the free part upgrade of the offer, a part step, the next vehicle, what a part step lacks,
// what the next vehicle lacks, nothing. Parts are those of the active vehicle, priced, bought and
// shown by their state on it; the panel's lines give the order of the parts and the bar shown.
class UpgradeButtonUiController final : public framework::GameController, public IUpgradeButtonUiController {
public:
    // Seconds of both throttles.
    static constexpr double updateDelay = 0.2;

    // `upgradePanel` applies a part's step as the panel's own button does; `notEnoughMoneyCallback`
    // runs on a press while a part step lacks resources.
    UpgradeButtonUiController(std::shared_ptr<UpgradeSourceUiModel> upgradeSourceModel,
                              std::shared_ptr<IUpgradesUiModel> upgrades,
                              std::shared_ptr<IUpgradePanelUiController> upgradePanel,
                              std::shared_ptr<game::IGameResourceController> resourceController,
                              std::shared_ptr<game::IVehiclesController> vehiclesController,
                              std::function<void()> notEnoughMoneyCallback);
    ~UpgradeButtonUiController() override;

    platform::rx::ReactiveCommand<>& UpdateCommand() override { return updatePanelCommand; }

    // The refresh itself, unthrottled.
    void Update();

private:
    using Action = std::function<void()>;
    // (chosen, the offered action)
    using Check = std::pair<bool, Action>;

    void OnPress();
    Check UpdateVehiclePartUpgrade(game::UpgradeSource source, game::UpgradeStatus status);
    Check UpdateVehicleUpgrade(game::UpgradeSource source, const std::shared_ptr<IUpgradeUiModel>& target);
    Check UpdateVehicleUnlock(game::UpgradeSource source);
    void FillVehicleResources(std::span<const game::ResourceData> cost, bool affordable);

    std::shared_ptr<UpgradeSourceUiModel> upgradeSourceModel;
    std::shared_ptr<IUpgradesUiModel> upgrades;
    std::shared_ptr<IUpgradePanelUiController> upgradePanel;
    std::shared_ptr<game::IGameResourceController> resourceController;
    std::shared_ptr<game::IVehiclesController> vehiclesController;
    std::function<void()> notEnoughMoneyCallback;
    platform::rx::ReactiveCommand<> updatePanelCommand;
    std::vector<std::pair<game::UpgradeSource, std::function<Check()>>> upgradeSourceChecker;
    std::vector<std::shared_ptr<IUpgradeUiModel>> vehicleUpgradeItems;
    // The action of the source on offer; at most one.
    Action offered_;
};

} // namespace rr::ui
