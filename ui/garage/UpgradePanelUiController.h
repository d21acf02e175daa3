#pragma once

#include "framework/gamesystem/GameController.h"
#include "game/ads/IAdsController.h"
#include "game/progress/IProgressController.h"
#include "game/resources/IGameResourceController.h"
#include "game/upgrades/IAdsUpgradeController.h"
#include "game/vehicles/IVehiclesController.h"
#include "game/vehicles/VehicleUpgradesData.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/IDisposable.h"
#include "ui/garage/IUpgradePanelUiController.h"
#include "ui/garage/UpgradesUiModel.h"

#include <memory>
#include <optional>
#include <string_view>

namespace rr::ui {

// Fills the panel's lines from the vehicles service and turns a line's button into a step: paid
// with resources, or, while the free-upgrade offer runs for the vehicle, granted once the player's
// own rewarded advertisement reports its reward.
class UpgradePanelUiController final : public framework::GameController, public IUpgradePanelUiController {
public:
    static constexpr std::string_view levelTemplate = "{0} LVL";
    static constexpr std::string_view upgradePanelAdsPlacement = "UpgradeButtonMenu";
    // Milliseconds of the refresh throttle.
    static constexpr float updateDelay = 100.0f;

    // Refreshes the panel for the active vehicle before it returns.
    UpgradePanelUiController(std::shared_ptr<UpgradesUiModel> upgradeModel,
                             std::shared_ptr<game::IAdsController> adsController,
                             std::shared_ptr<game::IAdsUpgradeController> adsUpgrade,
                             std::shared_ptr<game::IGameResourceController> resourceData,
                             std::shared_ptr<game::IVehiclesController> vehiclesController,
                             std::shared_ptr<game::IProgressController> progressController);
    ~UpgradePanelUiController() override;

    platform::rx::ReactiveCommand<std::int32_t>& UpdateCommand() override { return updateCommand_; }
    const platform::rx::IObservable<UpgradeData>& Upgrade() const override { return upgradeCommand; }
    void UpgradePart(std::int32_t vehicleId, game::VehicleItemType type) override;

    // The vehicle of the last refresh.
    std::int32_t ActiveVehicleId() const { return activeVehicleId; }
    // Whether a rewarded step waits for its advertisement.
    bool IsWaitingForReward() const { return static_cast<bool>(rewardWait_); }

    void UpdateVehicleUpgrades(std::int32_t vehicleId);

private:
    void RequestUpdate(std::int32_t vehicleId);
    void InitializeUpgradeModel(UpgradeItemUiModel& line, std::int32_t vehicleId,
                                const game::IVehicleUpgradableItem& part);
    UpgradeItemUiModel* LineOf(std::int32_t vehicleId, game::VehicleItemType type);
    void WaitForReward(std::int32_t vehicleId, game::VehicleItemType type);
    void EndRewardWait();
    void OnRewardStatus(const game::AdsStatusData& status);

    std::shared_ptr<UpgradesUiModel> upgradeModel;
    std::shared_ptr<game::IAdsController> adsController;
    std::shared_ptr<game::IAdsUpgradeController> adsUpgrade;
    std::shared_ptr<game::IGameResourceController> resourceData;
    std::shared_ptr<game::IVehiclesController> vehiclesController;
    std::shared_ptr<game::IProgressController> progressController;
    platform::rx::ReactiveCommand<UpgradeData> upgradeCommand;
    platform::rx::ReactiveCommand<std::int32_t> updateCommand_;
    std::int32_t activeVehicleId = 0;
    std::shared_ptr<platform::rx::CompositeDisposable> compositeDisposable =
        std::make_shared<platform::rx::CompositeDisposable>();

    // The throttle's window and the request that came inside it.
    platform::rx::DisposablePtr window_;
    std::optional<std::int32_t> trailing_;

    // The one rewarded step in flight: its vehicle and part.
    platform::rx::DisposablePtr rewardWait_;
    std::int32_t rewardVehicle_ = 0;
    game::VehicleItemType rewardPart_ = game::VehicleItemType::Engine;
};

} // namespace rr::ui
