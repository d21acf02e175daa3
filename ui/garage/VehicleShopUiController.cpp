/*
 * Turns a vehicle id into the card's texts, id and status by querying the vehicles controller and
 * writing the shared card model. The model notifies its view, so nothing is returned and no view
 * is touched here.
 */
#include "ui/garage/VehicleShopUiController.h"

#include "framework/utils/IntToStringConverter.h"
#include "game/vehicles/VehicleParameters.h"
#include "game/vehicles/VehiclesMapConfiguration.h"
#include "ui/widgets/UiTextFormat.h"

namespace rr::ui {

VehicleShopUiController::VehicleShopUiController(std::shared_ptr<VehicleShopUiModel> vehicleShopUiModel,
                                                 std::shared_ptr<game::IVehiclesController> vehiclesController,
                                                 std::shared_ptr<game::IProgressController> progressController)
    : vehicleShopUiModel(std::move(vehicleShopUiModel)), vehiclesController(std::move(vehiclesController)),
      progressController(std::move(progressController)) {}

void VehicleShopUiController::UpdateVehicleShopView(std::int32_t vehicleId) {
    const auto vehicle = vehiclesController->GetVehicle(vehicleId);
    // An unknown id leaves the card as it was, before any field is written.
    if (!vehicle) return;
    const auto parameters = vehicle->Parameters();
    const std::int32_t active = vehiclesController->ActiveVehicle().Value();
    const bool owned = vehiclesController->IsVehicleUnlocked(vehicleId);
    const bool locked = vehiclesController->IsVehicleLocked(vehicleId);
    auto& model = *vehicleShopUiModel;
    // Without parameters the price reads as 0 and the title below as empty.
    model.price.SetValue(std::string(framework::IntToStringConverter::ToStringFromCache(parameters ? parameters->carPrice : 0)));
    // The level is shown one higher than stored: an UnlockAtLevel() of 4 is formatted as 5.
    model.lockTitle.SetValue(locked ? UiTextFormat::Format(UnlockAtLevelTitle, vehicle->UnlockAtLevel() + 1) : std::string());
    model.title.SetValue(parameters ? parameters->title : std::string());
    model.id.SetValue(vehicle->Id());
    // The order of the tests matters: active wins over owned, and owned over locked. A vehicle
    // both unlocked and active reads as Active, and one that is both owned and locked reads as
    // Owned.
    model.status.SetValue(vehicle->Id() == active ? VehicleShopState::Active
                          : owned                 ? VehicleShopState::Owned
                          : locked                ? VehicleShopState::Locked
                                                  : VehicleShopState::Available);
}

} // namespace rr::ui
