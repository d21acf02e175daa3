#pragma once

#include "framework/gamesystem/IBinder.h"
#include "game/vehicles/IVehiclesController.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "ui/garage/UpgradesScreenUiModel.h"
#include "ui/garage/VehicleShopUiController.h"
#include "ui/menu/MainMenuState.h"
#include "ui/selectors/IVehicleSelectorView.h"

#include <memory>

namespace rr::ui {

// The card follows what the player last looked at or changed: the selector's vehicle, the vehicle
// just upgraded, a new active vehicle, and the active vehicle on every window change. Its buttons
// buy and activate; the window's arrows page the selector.
class VehicleShopBinder final : public framework::IBinder {
public:
    // `menuState` belongs to the menu's window machine, which outlives the binding.
    VehicleShopBinder(std::shared_ptr<IVehicleShopUiController> controller,
                      std::shared_ptr<IVehicleShopUiModel> shopModel, platform::Ref<IVehicleSelectorView> vehicleSelector,
                      std::shared_ptr<IVehicleUpgradeScreenModel> screenModel,
                      const platform::rx::IReadOnlyReactiveProperty<MainMenuState>& menuState,
                      std::shared_ptr<game::IVehiclesController> vehiclesController);

    void Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) override;

private:
    std::shared_ptr<IVehicleShopUiController> controller;
    std::shared_ptr<IVehicleShopUiModel> shopModel;
    platform::Ref<IVehicleSelectorView> vehicleSelector;
    std::shared_ptr<IVehicleUpgradeScreenModel> screenModel;
    const platform::rx::IReadOnlyReactiveProperty<MainMenuState>& menuState;
    std::shared_ptr<game::IVehiclesController> vehiclesController;
};

} // namespace rr::ui
