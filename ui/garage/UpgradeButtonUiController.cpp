/*
 * Decides what the main upgrade button offers and carries out the press. Update() runs the checks
 * in upgradeSourceChecker until one accepts; that check has by then filled the model with the part
 * and price to show, and returns the action to run. The action waits in offered_ until OnPress()
 * takes it. Refreshes are requested through updatePanelCommand, so Update() runs at the throttled
 * rate and not once per request.
 */
#include "ui/garage/UpgradeButtonUiController.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "game/vehicles/VehicleParameters.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "ui/resources/ResourceUiModel.h"

namespace rr::ui {

using game::UpgradeSource;
using game::UpgradeStatus;

UpgradeButtonUiController::UpgradeButtonUiController(
    std::shared_ptr<UpgradeSourceUiModel> upgradeSourceModel, std::shared_ptr<IUpgradesUiModel> upgrades,
    std::shared_ptr<IUpgradePanelUiController> upgradePanel,
    std::shared_ptr<game::IGameResourceController> resourceController,
    std::shared_ptr<game::IVehiclesController> vehiclesController, std::function<void()> notEnoughMoneyCallback)
    : upgradeSourceModel(std::move(upgradeSourceModel)), upgrades(std::move(upgrades)),
      upgradePanel(std::move(upgradePanel)), resourceController(std::move(resourceController)),
      vehiclesController(std::move(vehiclesController)), notEnoughMoneyCallback(std::move(notEnoughMoneyCallback)) {
    // Ties each source to its check. The part checks differ in the status a line must have, the
    // vehicle checks in whether the price must be affordable. None accepts without an action, so a
    // press on it only asks for a refresh.
    upgradeSourceChecker = {
        {UpgradeSource::Ads, [this] { return UpdateVehiclePartUpgrade(UpgradeSource::Ads, UpgradeStatus::UpgradeAds); }},
        {UpgradeSource::UpgradePart,
         [this] { return UpdateVehiclePartUpgrade(UpgradeSource::UpgradePart, UpgradeStatus::UpgradeAvailable); }},
        {UpgradeSource::Purchase, [this] { return UpdateVehicleUnlock(UpgradeSource::Purchase); }},
        {UpgradeSource::NotEnoughResources,
         [this] { return UpdateVehiclePartUpgrade(UpgradeSource::NotEnoughResources, UpgradeStatus::UpgradeLocked); }},
        {UpgradeSource::NotEnoughPurchaseResources,
         [this] { return UpdateVehicleUnlock(UpgradeSource::NotEnoughPurchaseResources); }},
        {UpgradeSource::None, [] { return Check{true, nullptr}; }},
    };
    using framework::RxLifetimeExtension;
    // The member is named through this-> because the parameter of the same name has already been
    // moved from.
    RxLifetimeExtension::AddTo(
        this->upgradeSourceModel->upgrade.ThrottleFirst(updateDelay).Subscribe([this] { OnPress(); }), LifeTime());
    RxLifetimeExtension::AddTo(updatePanelCommand.Throttle(updateDelay).Subscribe([this] { Update(); }), LifeTime());
    // The stored action holds a shared pointer to the panel or the vehicles controller; dropping
    // it here releases that pointer when the lifetime ends.
    LifeTime()->AddCleanUpAction([this] { offered_ = nullptr; });
    // Requested after the subscription above exists, so the first refresh is not lost.
    updatePanelCommand.Execute();
}

UpgradeButtonUiController::~UpgradeButtonUiController() { Dispose(); }

void UpgradeButtonUiController::Update() {
    // The old offer is dropped before anything is checked, so a press cannot run an action that no
    // longer matches the state.
    offered_ = nullptr;
    auto& model = *upgradeSourceModel;
    const std::int32_t total = vehiclesController->UpgradeLevel().Value();
    model.level.SetValue(total);
    // Force is derived from the level: a total of 7 gives 14.
    model.forceValue.SetValue(2 * total);
    // The checks also write to the model, so they are not free to run out of turn: one that
    // declines may already have changed the progress line.
    for (const auto& [source, check] : upgradeSourceChecker) {
        auto [chosen, action] = check();
        if (!chosen) continue;
        offered_ = std::move(action);
        model.isActive.SetValue(true);
        // Set last, when the price and the progress line are ready for the views that react. The
        // notification is forced because the same source can now stand for another part or price.
        model.source.SetValueAndForceNotify(source);
        return;
    }
    model.isActive.SetValue(false);
    model.source.SetValueAndForceNotify(UpgradeSource::None);
}

// Collects the active vehicle's lines with the given status and picks one to offer. With no such
// line it declines before touching the model.
UpgradeButtonUiController::Check UpgradeButtonUiController::UpdateVehiclePartUpgrade(UpgradeSource source,
                                                                                     UpgradeStatus status) {
    const std::int32_t active = vehiclesController->ActiveVehicle().Value();
    vehicleUpgradeItems.clear();
    for (const auto& line : upgrades->UpgradeModels())
        if (line && vehiclesController->GetUpgradeStatus(active, line->Type().Value()) == status)
            vehicleUpgradeItems.push_back(line);
    if (vehicleUpgradeItems.empty()) return {false, nullptr};
    // A lower level that is further along its bar wins; ties keep the earlier line.
    auto target = vehicleUpgradeItems.front();
    auto targetState = vehiclesController->GetVehicleUpgrades(active, target->Type().Value());
    for (const auto& candidate : vehicleUpgradeItems) {
        const auto state = vehiclesController->GetVehicleUpgrades(active, candidate->Type().Value());
        // Both conditions must hold against the best line so far. Starting from level 3 with
        // progress 1, a line at level 2 with progress 2 takes over, while one at level 2 with
        // progress 1 does not.
        if (state.Level < targetState.Level && state.Porgress > targetState.Porgress) {
            target = candidate;
            targetState = state;
        }
    }
    vehicleUpgradeItems.clear();
    return UpdateVehicleUpgrade(source, target);
}

UpgradeButtonUiController::Check UpgradeButtonUiController::UpdateVehicleUpgrade(
    UpgradeSource source, const std::shared_ptr<IUpgradeUiModel>& target) {
    auto& model = *upgradeSourceModel;
    model.isActive.SetValue(false);
    model.upgradeProgress.SetValueAndForceNotify(target);
    if (!target) return {false, nullptr};
    const std::int32_t active = vehiclesController->ActiveVehicle().Value();
    const game::VehicleItemType type = target->Type().Value();
    // Vehicle and part are captured by value, so the press upgrades what was offered even if the
    // active vehicle has changed since.
    Action action = [panel = upgradePanel, active, type] { panel->UpgradePart(active, type); };
    // A rewarded step has no price to look up, so the resource list is left untouched.
    if (source == UpgradeSource::Ads) return {true, std::move(action)};
    const auto cost = vehiclesController->GetVehicleUpgradeCost(active, type);
    if (!cost) return {false, nullptr};
    const bool affordable = resourceController->IsEnoughResources(*cost);
    // UpgradePart declines a cost the player cannot pay. NotEnoughResources passes this line and
    // shows the cost with the amounts held.
    if (source == UpgradeSource::UpgradePart && !affordable) return {false, nullptr};
    FillVehicleResources(*cost, affordable);
    model.isActive.SetValue(affordable);
    return {true, std::move(action)};
}

UpgradeButtonUiController::Check UpgradeButtonUiController::UpdateVehicleUnlock(UpgradeSource source) {
    // A vehicle offer has no step bar, so the line is cleared for the view to hide it.
    upgradeSourceModel->upgradeProgress.SetValueAndForceNotify(nullptr);
    for (const std::int32_t id : vehiclesController->VehiclesIds()) {
        if (vehiclesController->GetVehicleState(id) != game::VehicleState::Available) continue;
        const auto vehicle = vehiclesController->GetVehicle(id);
        const auto parameters = vehicle ? vehicle->Parameters() : nullptr;
        // The span owns nothing and looks into the vehicle's parameters, so it must not outlive
        // this pass; the action below keeps only the id. Without parameters the price is empty.
        const std::span<const game::ResourceData> price =
            parameters ? std::span<const game::ResourceData>(parameters->Price) : std::span<const game::ResourceData>{};
        const bool affordable = resourceController->IsEnoughResources(price);
        // Only the first vehicle for sale is ever offered.
        if (source == UpgradeSource::Purchase && !affordable) return {false, nullptr};
        FillVehicleResources(price, affordable);
        return {true, [vehicles = vehiclesController, id] { vehicles->UnlockVehicle(id); }};
    }
    return {false, nullptr};
}

void UpgradeButtonUiController::FillVehicleResources(std::span<const game::ResourceData> cost, bool affordable) {
    auto& resources = *upgradeSourceModel->resources;
    // The old entries are despawned while the list still refers to them; after Clear() they could
    // not be reached from here.
    for (const auto& entry : resources.Items())
        if (entry) entry->MakeDespawn();
    resources.Clear();
    for (const auto& entry : cost) {
        // For a price of 500, an affordable offer spawns (500, 0), just the price. With only 200
        // held it spawns (200, 500), the amount held and the amount needed.
        const std::int32_t held = affordable ? entry.Count : resourceController->GetResource(entry.Type).Count;
        resources.Add(ResourceUiModel::Spawn(entry.Type, held, affordable ? 0 : entry.Count));
    }
}

void UpgradeButtonUiController::OnPress() {
    // This press only reports the shortage: the offer stays in place and no refresh is requested.
    if (upgradeSourceModel->source.Value() == UpgradeSource::NotEnoughResources) {
        if (notEnoughMoneyCallback) notEnoughMoneyCallback();
        return;
    }
    // The action is taken out of offered_ before it runs, so a second press before the next
    // Update() finds nothing to repeat. The refresh is requested afterwards, once the action has
    // been called.
    if (auto action = std::exchange(offered_, nullptr)) action();
    updatePanelCommand.Execute();
}

} // namespace rr::ui
