/*
 * Ties the vehicles' upgrade level stream to the offer controller, so that each level received is
 * passed on for as long as the given lifetime keeps the subscription.
 */
#include "game/upgrades/AdsUpgradeDataBinder.h"

#include "framework/lifetime/RxLifetimeExtension.h"

#include <stdexcept>

namespace rr::game {

AdsUpgradeDataBinder::AdsUpgradeDataBinder(std::shared_ptr<IAdsUpgradeController> adsUpgradeController_,
                                           std::shared_ptr<IVehiclesController> vehiclesController_)
    : adsUpgradeController(std::move(adsUpgradeController_)),
      vehiclesController(std::move(vehiclesController_)) {
    if (!adsUpgradeController) throw std::invalid_argument("AdsUpgradeDataBinder: no offer controller");
    if (!vehiclesController) throw std::invalid_argument("AdsUpgradeDataBinder: no vehicles controller");
}

void AdsUpgradeDataBinder::Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) {
    // The vehicles controller owns the stream, so the callback holds it weakly: no cycle.
    std::weak_ptr<IVehiclesController> vehicles = vehiclesController;
    // Held strongly, unlike the vehicles, so the offer controller stays alive as long as the
    // callback does.
    auto offer = adsUpgradeController;
    framework::RxLifetimeExtension::AddTo(
        vehiclesController->UpgradeLevel().Subscribe([vehicles, offer](std::int32_t level) {
            // The vehicle is read when a level arrives, not at binding. A level that comes after
            // the vehicles controller is gone is dropped.
            if (const auto v = vehicles.lock()) offer->UpdateAdsUpgrade(level, v->ActiveVehicle().Value());
        }),
        lifeTime);
}

} // namespace rr::game
