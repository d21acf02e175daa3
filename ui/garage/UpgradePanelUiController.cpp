/*
 * Fills the upgrade lines for one vehicle and carries out the presses on them. Refresh requests
 * arrive through updateCommand_ and pass a throttle; each refresh rewrites the lines and renews
 * their press subscriptions. A press asks the vehicles service for the current status, then either
 * applies a paid step or shows a rewarded advertisement and waits for its result. activeVehicleId
 * ties these paths together: it names the vehicle the lines currently show.
 */
#include "ui/garage/UpgradePanelUiController.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "game/vehicles/VehicleUpgradesData.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "platform/rx/Observable.h"
#include "ui/resources/ResourceUiModel.h"
#include "ui/widgets/UiTextFormat.h"

namespace rr::ui {

using game::UpgradeStatus;
using game::VehicleItemType;

UpgradePanelUiController::UpgradePanelUiController(std::shared_ptr<UpgradesUiModel> upgradeModel,
                                                   std::shared_ptr<game::IAdsController> adsController,
                                                   std::shared_ptr<game::IAdsUpgradeController> adsUpgrade,
                                                   std::shared_ptr<game::IGameResourceController> resourceData,
                                                   std::shared_ptr<game::IVehiclesController> vehiclesController,
                                                   std::shared_ptr<game::IProgressController> progressController)
    : upgradeModel(std::move(upgradeModel)), adsController(std::move(adsController)),
      adsUpgrade(std::move(adsUpgrade)), resourceData(std::move(resourceData)),
      vehiclesController(std::move(vehiclesController)), progressController(std::move(progressController)) {
    using framework::RxLifetimeExtension;
    // The explicit this-> matters: the parameter of the same name has been moved from and is empty
    // here. A resource change refreshes the vehicle already shown.
    RxLifetimeExtension::AddTo(
        this->resourceData->ResourceChanges().Subscribe([this] { updateCommand_.Execute(activeVehicleId); }),
        LifeTime());
    // Subscribed before the Execute below, which would otherwise reach no handler.
    RxLifetimeExtension::AddTo(updateCommand_.Subscribe([this](std::int32_t id) { RequestUpdate(id); }),
                               LifeTime());
    const std::int32_t active = this->vehiclesController->ActiveVehicle().Value();
    updateCommand_.Execute(active);
    LifeTime()->AddDispose(compositeDisposable);
    // The throttle timer and the advertisement wait call back into this object, so both must end
    // with its lifetime.
    LifeTime()->AddCleanUpAction([this] {
        if (auto window = std::exchange(window_, nullptr)) window->Dispose();
        trailing_.reset();
        EndRewardWait();
    });
    // Goes around the throttle, so the lines are filled on return even if a window is open.
    UpdateVehicleUpgrades(active);
}

UpgradePanelUiController::~UpgradePanelUiController() { Dispose(); }

// The first request runs at once and opens a window of 100 ms. Requests for vehicles 1, 2 and 3
// inside one window refresh 1 immediately and 3 when it closes; 2 is dropped.
void UpgradePanelUiController::RequestUpdate(std::int32_t vehicleId) {
    if (window_) {
        // Kept for the end of the window, so the panel ends on the latest state asked for.
        trailing_ = vehicleId;
        return;
    }
    UpdateVehicleUpgrades(vehicleId);
    window_ = platform::rx::Observable::Timer(updateDelay / 1000.0).Subscribe([this] {
        // The window is cleared first, or the kept request would only be stored again. Running it
        // opens the next window, so a steady stream refreshes once per window.
        window_.reset();
        if (auto next = std::exchange(trailing_, std::nullopt)) RequestUpdate(*next);
    });
}

void UpgradePanelUiController::UpdateVehicleUpgrades(std::int32_t vehicleId) {
    activeVehicleId = vehicleId;
    // Drops the press handlers of the previous refresh. Without this they would pile up, and one
    // press would run UpgradePart several times or for the earlier vehicle.
    compositeDisposable->Clear();
    upgradeModel->isUnlocked.SetValue(vehiclesController->IsVehicleUnlocked(vehicleId));
    const auto table = vehiclesController->GetUpgrades(vehicleId);
    // Without an upgrade table the lines keep their old content but no longer react to presses.
    if (!table) return;
    const auto parts = table->VehicleUpgrades();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (upgradeModel->Count() < i + 1) upgradeModel->Append();
        auto& line = upgradeModel->At(i);
        InitializeUpgradeModel(line, vehicleId, parts[i]);
        const VehicleItemType type = parts[i].Type();
        compositeDisposable->Add(line.upgradeCommand->apply.Subscribe(
            [this, vehicleId, type] { UpgradePart(vehicleId, type); }));
    }
}

// Level and Porgress count from 0. With 5 levels, Level 2 and Porgress 1, the text is "3 LVL", the
// step index is 0 (one full segment) and the price is read from level 2 for step 1.
void UpgradePanelUiController::InitializeUpgradeModel(UpgradeItemUiModel& line, std::int32_t vehicleId,
                                                      const game::IVehicleUpgradableItem& part) {
    const auto state = vehiclesController->GetVehicleUpgrades(vehicleId, part.Type());
    const auto levels = static_cast<std::int32_t>(part.Levels().size());
    line.title.SetValue(part.Title());
    line.description.SetValue(UiTextFormat::Format(levelTemplate, state.Level + 1));
    line.maxLevel.SetValue(levels);
    line.progress.SetValue(state.Porgress - 1);
    line.level.SetValue(state.Level);
    line.type.SetValue(part.Type());
    auto& button = *line.upgradeCommand;
    // Returns the previous entries to their pool before new ones are added, so prices do not
    // accumulate on a reused line.
    button.ClearCost();
    button.status.SetValue(vehiclesController->GetUpgradeStatus(vehicleId, part.Type()));
    // No level is left to climb at index levels - 1: with 5 levels, Level 4 gives null, hence no
    // segments and no price.
    const auto* level = state.Level < levels - 1 ? part.GetLevel(state.Level) : nullptr;
    if (!level) {
        line.maxProgress.SetValue(0);
        return;
    }
    line.maxProgress.SetValue(level->ProgressLimit());
    if (const auto cost = level->GetStepUpgradeCost(state.Porgress)) {
        for (const auto& resource : *cost) {
            button.cost->Add(ResourceUiModel::Spawn(resource.Type, resource.Count, 0));
        }
    }
}

UpgradeItemUiModel* UpgradePanelUiController::LineOf(std::int32_t vehicleId, VehicleItemType type) {
    // The bar moves only where the panel shows that vehicle.
    if (vehicleId != activeVehicleId) return nullptr;
    for (std::size_t i = 0; i < upgradeModel->Count(); ++i)
        if (upgradeModel->At(i).type.Value() == type) return &upgradeModel->At(i);
    return nullptr;
}

// Asks the service for the status instead of trusting the line, whose state may be up to a
// throttle window old.
void UpgradePanelUiController::UpgradePart(std::int32_t vehicleId, VehicleItemType type) {
    switch (vehiclesController->GetUpgradeStatus(vehicleId, type)) {
    case UpgradeStatus::UpgradeAvailable:
        // Moves the bar before the service is asked, so the press shows without waiting for the
        // throttled refresh.
        if (auto* line = LineOf(vehicleId, type)) line->ActivateProgress();
        // The step is announced only if the service accepted it.
        if (vehiclesController->TryApplyUpgradeStep(vehicleId, type, false))
            upgradeCommand.Execute(UpgradeData{vehicleId, type, UpgradeType::Resource});
        break;
    case UpgradeStatus::UpgradeAds:
        // Armed first: a simulated advertisement answers inside the show request.
        WaitForReward(vehicleId, type);
        adsController->ShowRewardedCommand().Execute(std::string(upgradePanelAdsPlacement));
        break;
    default:
        // Nothing can be bought in this state, so the press only brings the panel up to date.
        updateCommand_.Execute(vehiclesController->ActiveVehicle().Value());
        break;
    }
}

// Replaces any earlier wait, so one reward grants one part. The target is stored before
// subscribing; a status delivered during Subscribe is ignored, because rewardWait_ is still null
// then.
void UpgradePanelUiController::WaitForReward(std::int32_t vehicleId, VehicleItemType type) {
    EndRewardWait();
    rewardVehicle_ = vehicleId;
    rewardPart_ = type;
    rewardWait_ = adsController->AdsStatusNotification().Subscribe(
        [this](const game::AdsStatusData& status) { OnRewardStatus(status); });
}

void UpgradePanelUiController::EndRewardWait() {
    // The field is emptied before Dispose, so calling this again, or with no wait running, does
    // nothing.
    if (auto wait = std::exchange(rewardWait_, nullptr)) wait->Dispose();
}

void UpgradePanelUiController::OnRewardStatus(const game::AdsStatusData& status) {
    if (!rewardWait_ || status.Type != game::AdsType::Rewarded || status.Placement != upgradePanelAdsPlacement)
        return;
    // Closing or failing before the reward ends the wait without a step. A close that follows the
    // reward finds the wait already over.
    if (status.Status == game::AdsStatus::Failed || status.Status == game::AdsStatus::Closed) {
        EndRewardWait();
        return;
    }
    // Other statuses leave the wait running.
    if (status.Status != game::AdsStatus::Rewarded) return;
    // One advertisement, one step: the wait ends before anything the grant sets off.
    EndRewardWait();
    // Copied to locals, since a handler of the command below could start a new wait and overwrite
    // the fields.
    const std::int32_t vehicleId = rewardVehicle_;
    const VehicleItemType type = rewardPart_;
    if (auto* line = LineOf(vehicleId, type)) line->ActivateProgress();
    // Here the step is announced before the service applies it, the reverse of the resource path.
    upgradeCommand.Execute(UpgradeData{vehicleId, type, UpgradeType::Ads});
    vehiclesController->TryApplyUpgradeStep(vehicleId, type, true);
}

} // namespace rr::ui
