/*
 * Connects game and menu events to the panel's UpdateCommand, each with the id of the vehicle to
 * show. Some events carry that id themselves; the others use the active vehicle at the moment they
 * fire. Several events may follow one action, and the panel controller's throttle merges such
 * bursts. All subscriptions end with the lifetime given to Bind.
 */
#include "ui/garage/UpgradePanelBinder.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "game/vehicles/VehicleUpgradeData.h"
#include "game/vehicles/VehiclesMapConfiguration.h"

namespace rr::ui {

UpgradePanelBinder::UpgradePanelBinder(std::shared_ptr<IUpgradePanelUiController> panelController,
                                       std::shared_ptr<IMainMenuStateController> menuStateController,
                                       std::shared_ptr<game::IAdsUpgradeController> adsUpgradeController,
                                       std::shared_ptr<game::IGameResourceController> resourceController,
                                       std::shared_ptr<game::IVehiclesController> vehiclesController,
                                       platform::Ref<IVehicleSelectorView> vehicleSelector)
    : panelController(std::move(panelController)), menuStateController(std::move(menuStateController)),
      adsUpgradeController(std::move(adsUpgradeController)), resourceController(std::move(resourceController)),
      vehiclesController(std::move(vehiclesController)), vehicleSelector(vehicleSelector) {}

void UpgradePanelBinder::Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    using framework::RxLifetimeExtension;
    using VehiclePtr = IVehicleSelectorView::VehiclePtr;
    // Local copies let the handlers capture shared pointers instead of this, so they do not depend
    // on the binder staying alive.
    auto panel = panelController;
    auto vehicles = vehiclesController;
    const auto add = [&lifeTime](platform::rx::DisposablePtr subscription) {
        RxLifetimeExtension::AddTo(std::move(subscription), lifeTime);
    };
    // Reads the active vehicle when the event fires, not when Bind runs.
    const auto refreshActive = [panel, vehicles] { panel->UpdateCommand().Execute(vehicles->ActiveVehicle().Value()); };

    add(menuStateController->ActiveState().Subscribe(refreshActive));
    // The selector is optional; without it the panel follows only the sources below and the menu
    // state.
    if (vehicleSelector) {
        auto& selected = vehicleSelector->ActiveVehicle();
        add(selected.Subscribe([panel](const VehiclePtr& vehicle) {
            if (vehicle) panel->UpdateCommand().Execute(vehicle->Id());
        }));
        // Pairs a resource change with the latest selection, so the price display is refreshed for
        // the vehicle being looked at, which need not be the active one. It also fires when the
        // selection changes.
        add(resourceController->ResourceChanges().CombineLatest(selected).Subscribe(
            [panel](const std::pair<game::ResourceData, VehiclePtr>& latest) {
                if (latest.second) panel->UpdateCommand().Execute(latest.second->Id());
            }));
    }
    // Uses the id of the vehicle that received the step.
    add(vehiclesController->LastVehicleUpgrade().Subscribe(
        [panel](const game::VehicleUpgradeData& upgrade) { panel->UpdateCommand().Execute(upgrade.Id); }));
    add(vehiclesController->VehicleUnlocked().Subscribe(refreshActive));
    add(vehiclesController->ActiveVehicle().Subscribe([panel](std::int32_t id) { panel->UpdateCommand().Execute(id); }));
    add(adsUpgradeController->AdsUpgradeData().Subscribe(refreshActive));
    add(adsUpgradeController->IsUpgradeActive().Subscribe(refreshActive));
    // Only steps paid by an advertisement complete the offer; a step bought with resources leaves
    // it running.
    add(panelController->Upgrade()
            .Where([](const UpgradeData& step) { return step.Source == UpgradeType::Ads; })
            .Subscribe([offer = adsUpgradeController] { offer->Complete(); }));
}

} // namespace rr::ui
