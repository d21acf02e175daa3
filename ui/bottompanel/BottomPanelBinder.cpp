/*
 * Connects the panel controller to the data behind its badge and to the window state machine. Data
 * changes all run through the panel's recount command, while window requests and window changes
 * travel on two separate streams. Each subscription is tied to the lifetime given to Bind.
 */
#include "ui/bottompanel/BottomPanelBinder.h"

#include "framework/lifetime/RxLifetimeExtension.h"

namespace rr::ui {

BottomPanelBinder::BottomPanelBinder(std::shared_ptr<IMenuBottomPanelController> bottomPanelController,
                                     std::shared_ptr<game::IAdsUpgradeController> adsUpgradeController,
                                     std::shared_ptr<game::IVehiclesController> vehiclesController,
                                     std::shared_ptr<game::IGameResourceController> resourceController,
                                     std::shared_ptr<IMainMenuStateController> menuStateController)
    : bottomPanelController(std::move(bottomPanelController)), adsUpgradeController(std::move(adsUpgradeController)),
      vehiclesController(std::move(vehiclesController)), resourceController(std::move(resourceController)),
      menuStateController(std::move(menuStateController)) {}

void BottomPanelBinder::Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    using framework::RxLifetimeExtension;
    // The handlers capture shared pointers and not this, so they keep working after the binder is
    // gone.
    auto panel = bottomPanelController;
    const auto recount = [panel] { panel->UpdatePanelNotification().Execute(); };
    RxLifetimeExtension::AddTo(adsUpgradeController->AdsUpgradeData().Subscribe(recount), lifeTime);
    RxLifetimeExtension::AddTo(resourceController->ResourceChanges().Subscribe(recount), lifeTime);
    RxLifetimeExtension::AddTo(vehiclesController->LastVehicleUpgrade().Subscribe(recount), lifeTime);
    RxLifetimeExtension::AddTo(vehiclesController->ActiveVehicle().Subscribe(recount), lifeTime);
    // Counts once directly, so the badge is right without waiting for a change.
    panel->UpdateUpgradeNotification();
    auto windows = menuStateController;
    RxLifetimeExtension::AddTo(
        panel->State().Subscribe([windows](MainMenuState state) { windows->ActivateState(state); }), lifeTime);
    // A press runs from State to the window machine and returns here through ActiveState. Activate
    // sets only the shown window and does not execute State, so the round trip ends.
    RxLifetimeExtension::AddTo(
        menuStateController->ActiveState().Subscribe([panel](MainMenuState state) { panel->Activate(state); }),
        lifeTime);
}

} // namespace rr::ui
