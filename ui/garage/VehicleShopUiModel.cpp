/*
 * Makes every displayed property raise one common update.
 */
#include "ui/garage/VehicleShopUiModel.h"

namespace rr::ui {

VehicleShopUiModel::VehicleShopUiModel() {
    // The generic parameter lets one callback serve strings, status and id.
    const auto raise = [this](const auto&) { updateObservable.Execute(); };
    for (auto* text : {&title, &lockTitle, &price, &activateTitle, &buyTitle})
        subscriptions_.Add(text->Subscribe(raise));
    subscriptions_.Add(status.Subscribe(raise));
    subscriptions_.Add(id.Subscribe(raise));
}

} // namespace rr::ui
