/*
 * Connects the garage's commands and the game's vehicle events in one pass. Commands flow out to
 * the selector and the vehicles controller; vehicle, selector and menu events flow back as a
 * vehicle id passed to the card's controller. Subscriptions end with the lifetime given to Bind.
 */
#include "ui/garage/VehicleShopBinder.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "game/vehicles/VehicleUpgradeData.h"

namespace rr::ui {

VehicleShopBinder::VehicleShopBinder(std::shared_ptr<IVehicleShopUiController> controller,
                                     std::shared_ptr<IVehicleShopUiModel> shopModel,
                                     platform::Ref<IVehicleSelectorView> vehicleSelector,
                                     std::shared_ptr<IVehicleUpgradeScreenModel> screenModel,
                                     const platform::rx::IReadOnlyReactiveProperty<MainMenuState>& menuState,
                                     std::shared_ptr<game::IVehiclesController> vehiclesController)
    : controller(std::move(controller)), shopModel(std::move(shopModel)), vehicleSelector(vehicleSelector),
      screenModel(std::move(screenModel)), menuState(menuState), vehiclesController(std::move(vehiclesController)) {}

void VehicleShopBinder::Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    using framework::RxLifetimeExtension;
    // Captures lifeTime by reference, which is fine because the helper is used only while Bind
    // runs.
    const auto add = [&lifeTime](platform::rx::DisposablePtr subscription) {
        RxLifetimeExtension::AddTo(std::move(subscription), lifeTime);
    };
    // Local copies let the callbacks hold what they use without capturing the binder itself.
    auto card = controller;
    auto vehicles = vehiclesController;
    auto selector = vehicleSelector;
    add(screenModel->Next().Subscribe([selector] {
        if (selector) selector->Next();
    }));
    add(screenModel->Previous().Subscribe([selector] {
        if (selector) selector->Previous();
    }));
    add(shopModel->ActivateCommand().Subscribe([vehicles](std::int32_t id) { vehicles->ActivateVehicle(id); }));
    // Weak because the callback is stored in the model's own command; a shared pointer there would
    // make the model keep itself alive.
    std::weak_ptr<IVehicleShopUiModel> weakCard = shopModel;
    add(shopModel->BuyCommand().Subscribe([vehicles, weakCard] {
        // BuyCommand carries no id, so the purchase is for the vehicle on the card at the moment
        // of the press.
        if (auto shown = weakCard.lock()) vehicles->UnlockVehicle(shown->Id().Value());
    }));
    add(vehiclesController->LastVehicleUpgrade().Subscribe(
        [card](const game::VehicleUpgradeData& upgrade) { card->UpdateVehicleShopView(upgrade.Id); }));
    add(vehiclesController->ActiveVehicle().Subscribe([card](std::int32_t id) { card->UpdateVehicleShopView(id); }));
    if (vehicleSelector) {
        add(vehicleSelector->ActiveVehicle().Subscribe([card](const IVehicleSelectorView::VehiclePtr& vehicle) {
            // The selector may report no vehicle; the card then keeps what it showed.
            if (vehicle) card->UpdateVehicleShopView(vehicle->Id());
        }));
    }
    // The state's value is not used. A vehicle that was only browsed gives way to the active one
    // when the window changes.
    add(menuState.Subscribe([card, vehicles] { card->UpdateVehicleShopView(vehicles->ActiveVehicle().Value()); }));
}

} // namespace rr::ui
