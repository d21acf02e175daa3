#pragma once

#include "framework/gamesystem/IBinder.h"
#include "game/resources/IGameResourceController.h"
#include "game/upgrades/IAdsUpgradeController.h"
#include "game/vehicles/IVehiclesController.h"
#include "ui/bottompanel/MenuBottomPanelController.h"
#include "ui/menu/IMainMenuStateController.h"

#include <memory>

namespace rr::ui {

// Recounts the badge whenever the offer, resources, a step or the active vehicle change; the window
// buttons ask the window machine, and the panel follows the window it shows.
class BottomPanelBinder final : public framework::IBinder {
public:
    BottomPanelBinder(std::shared_ptr<IMenuBottomPanelController> bottomPanelController,
                      std::shared_ptr<game::IAdsUpgradeController> adsUpgradeController,
                      std::shared_ptr<game::IVehiclesController> vehiclesController,
                      std::shared_ptr<game::IGameResourceController> resourceController,
                      std::shared_ptr<IMainMenuStateController> menuStateController);

    void Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) override;

private:
    std::shared_ptr<IMenuBottomPanelController> bottomPanelController;
    std::shared_ptr<game::IAdsUpgradeController> adsUpgradeController;
    std::shared_ptr<game::IVehiclesController> vehiclesController;
    std::shared_ptr<game::IGameResourceController> resourceController;
    std::shared_ptr<IMainMenuStateController> menuStateController;
};

} // namespace rr::ui
