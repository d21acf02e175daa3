#pragma once

#include "game/profile/VehicleUpgradeModel.h"
#include "platform/rx/IObservable.h"
#include "platform/rx/ReactiveCommand.h"
#include "ui/garage/UpgradeData.h"

#include <cstdint>

namespace rr::ui {

class IUpgradePanelUiController {
public:
    virtual ~IUpgradePanelUiController() = default;
    // Rebuilds the panel for a vehicle id. The first request of a burst runs at once; the last one
    // that came within the following 100 ms runs once more at the end of that window.
    virtual platform::rx::ReactiveCommand<std::int32_t>& UpdateCommand() = 0;
    // One value per step applied from the panel: after a paid step, before a rewarded one.
    virtual const platform::rx::IObservable<UpgradeData>& Upgrade() const = 0;
    // The press of a part's button for one vehicle, whichever vehicle the panel shows: a paid step,
    // the rewarded path during the free-upgrade offer, otherwise a refresh.
    virtual void UpgradePart(std::int32_t vehicleId, game::VehicleItemType type) = 0;
};

} // namespace rr::ui
