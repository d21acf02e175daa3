#pragma once

#include "framework/gamesystem/GameController.h"
#include "framework/logging/GameLogger.h"
#include "game/profile/PlayerProfileModel.h"
#include "game/upgrades/AdsUpgradeConfiguration.h"
#include "game/upgrades/IAdsUpgradeController.h"
#include "platform/rx/ReactiveProperty.h"

#include <memory>

namespace rr::game {

// Keeps the free-upgrade offer in the player's record: the offer level starts at the configured
// start level and moves on by one period each time the upgrade level has passed it.
class AdsUpgradeController final : public framework::GameController, public IAdsUpgradeController {
public:
    AdsUpgradeController(std::shared_ptr<AdsUpgradeModel> record,
                         std::shared_ptr<IAdsUpgradeConfiguration> configuration);

    void Dispose() override { framework::GameController::Dispose(); }

    const platform::rx::IReadOnlyReactiveProperty<std::shared_ptr<IAdsUpgradeData>>&
    AdsUpgradeData() const override {
        return adsUpgradeData;
    }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsUpgradeActive() const override {
        return isUpgradeActive;
    }
    void Complete() override;
    void UpdateAdsUpgrade(std::int32_t level, std::int32_t targetVehicle) override;
    void SetUpgradeStatus(bool isActive) override;

private:
    void CreateAdsUpgrade(std::int32_t level, std::int32_t targetVehicle);

    std::shared_ptr<AdsUpgradeModel> record;
    std::shared_ptr<IAdsUpgradeConfiguration> configuration;
    platform::rx::ReactiveProperty<std::shared_ptr<IAdsUpgradeData>> adsUpgradeData;
    platform::rx::ReactiveProperty<bool> isUpgradeActive{false};
    framework::GameLogger logger{"PlayerData"};
};

} // namespace rr::game
