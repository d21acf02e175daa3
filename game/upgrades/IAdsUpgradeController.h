#pragma once

#include "framework/gamesystem/IGameController.h"
#include "platform/rx/IReadOnlyReactiveProperty.h"

#include <cstdint>
#include <memory>

namespace rr::game {

class IAdsUpgradeData;

// The rewarded free-upgrade offer, kept in the player's record.
class IAdsUpgradeController : public framework::IGameController {
public:
    // The offer record itself; notified (forced) whenever an offer is made or completed.
    virtual const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<IAdsUpgradeData>>&
    AdsUpgradeData() const = 0;
    virtual const platform::rx::IReadOnlyReactiveProperty<bool>& IsUpgradeActive() const = 0;
    virtual void Complete() = 0;
    // Moves the offer on for upgrade level `level` and makes it for `targetVehicle` when it is due.
    virtual void UpdateAdsUpgrade(std::int32_t level, std::int32_t targetVehicle) = 0;
    virtual void SetUpgradeStatus(bool isActive) = 0;
};

} // namespace rr::game
