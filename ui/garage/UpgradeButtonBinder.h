#pragma once

#include "framework/gamesystem/IBinder.h"
#include "game/ads/IAdsController.h"
#include "game/resources/IGameResourceController.h"
#include "game/vehicles/IVehiclesController.h"
#include "ui/garage/UpgradeButtonUiController.h"
#include "ui/garage/UpgradeSourceUiModel.h"

#include <memory>

namespace rr::ui {

// Refreshes the main upgrade button on a new active vehicle, a step and any resource change, and
// publishes UpgradeButtonActionMessage with the offered source on every press. Bind it after the
// button's controller is built, so the controller acts on a press first.
class UpgradeButtonBinder final : public framework::IBinder {
public:
    UpgradeButtonBinder(std::shared_ptr<IUpgradeSourceUiModel> model,
                        std::shared_ptr<game::IGameResourceController> resourceController,
                        std::shared_ptr<IUpgradeButtonUiController> controller,
                        std::shared_ptr<game::IVehiclesController> vehiclesController,
                        std::shared_ptr<game::IAdsController> adsController);

    void Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) override;

private:
    std::shared_ptr<IUpgradeSourceUiModel> model;
    std::shared_ptr<game::IGameResourceController> resourceController;
    std::shared_ptr<IUpgradeButtonUiController> controller;
    std::shared_ptr<game::IVehiclesController> vehiclesController;
    std::shared_ptr<game::IAdsController> adsController;
};

} // namespace rr::ui
