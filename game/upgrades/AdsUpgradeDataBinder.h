#pragma once

#include "framework/gamesystem/IBinder.h"
#include "game/upgrades/IAdsUpgradeController.h"
#include "game/vehicles/IVehiclesController.h"

#include <memory>

namespace rr::game {

// Feeds the offer every upgrade level (the current one at once) with the active vehicle of the
// moment.
class AdsUpgradeDataBinder final : public framework::IBinder {
public:
    AdsUpgradeDataBinder(std::shared_ptr<IAdsUpgradeController> adsUpgradeController,
                         std::shared_ptr<IVehiclesController> vehiclesController);

    void Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) override;

private:
    std::shared_ptr<IAdsUpgradeController> adsUpgradeController;
    std::shared_ptr<IVehiclesController> vehiclesController;
};

} // namespace rr::game
