/*
 * Declares the card's update entry point and its implementation. Callers such as the binder need
 * only the interface and pass a vehicle id; the implementation reads game state and writes the
 * model that the view watches.
 */
#pragma once

#include "framework/gamesystem/GameController.h"
#include "game/progress/IProgressController.h"
#include "game/vehicles/IVehiclesController.h"
#include "ui/garage/VehicleShopUiModel.h"

#include <memory>
#include <string_view>

namespace rr::ui {

class IVehicleShopUiController {
public:
    virtual ~IVehicleShopUiController() = default;
    // Fills the card for a vehicle.
    virtual void UpdateVehicleShopView(std::int32_t vehicleId) = 0;
};

// Title, shown price, unlock level and state of one vehicle on the garage's card.
class VehicleShopUiController final : public framework::GameController, public IVehicleShopUiController {
public:
    static constexpr std::string_view UnlockAtLevelTitle = "{0} LEVEL";

    VehicleShopUiController(std::shared_ptr<VehicleShopUiModel> vehicleShopUiModel,
                            std::shared_ptr<game::IVehiclesController> vehiclesController,
                            std::shared_ptr<game::IProgressController> progressController);

    // Does nothing for an id the vehicles controller has no vehicle for.
    void UpdateVehicleShopView(std::int32_t vehicleId) override;

private:
    // The concrete type is needed because the model's interface gives only read access to the
    // properties.
    std::shared_ptr<VehicleShopUiModel> vehicleShopUiModel;
    std::shared_ptr<game::IVehiclesController> vehiclesController;
    std::shared_ptr<game::IProgressController> progressController;
};

} // namespace rr::ui
