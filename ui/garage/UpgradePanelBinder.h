#pragma once

#include "framework/gamesystem/IBinder.h"
#include "game/resources/IGameResourceController.h"
#include "game/upgrades/IAdsUpgradeController.h"
#include "game/vehicles/IVehiclesController.h"
#include "ui/garage/IUpgradePanelUiController.h"
#include "ui/menu/IMainMenuStateController.h"
#include "ui/selectors/IVehicleSelectorView.h"

#include <memory>

namespace rr::ui {

// Keeps the upgrade panel on the vehicle the player looks at and on the state after every change:
// window changes, the selector, resources, steps, purchases, the active vehicle and the offer all
// ask for a refresh; a rewarded step completes the free-upgrade offer.
class UpgradePanelBinder final : public framework::IBinder {
public:
    UpgradePanelBinder(std::shared_ptr<IUpgradePanelUiController> panelController,
                       std::shared_ptr<IMainMenuStateController> menuStateController,
                       std::shared_ptr<game::IAdsUpgradeController> adsUpgradeController,
                       std::shared_ptr<game::IGameResourceController> resourceController,
                       std::shared_ptr<game::IVehiclesController> vehiclesController,
                       platform::Ref<IVehicleSelectorView> vehicleSelector);

    void Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) override;

private:
    std::shared_ptr<IUpgradePanelUiController> panelController;
    std::shared_ptr<IMainMenuStateController> menuStateController;
    std::shared_ptr<game::IAdsUpgradeController> adsUpgradeController;
    std::shared_ptr<game::IGameResourceController> resourceController;
    std::shared_ptr<game::IVehiclesController> vehiclesController;
    platform::Ref<IVehicleSelectorView> vehicleSelector;
};

} // namespace rr::ui
