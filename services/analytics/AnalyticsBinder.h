#pragma once

#include "framework/gamesystem/IBinder.h"
#include "game/ads/IAdsController.h"
#include "game/analytics/IAnalyticsHandler.h"
#include "game/idle/IOfflineUpgradeController.h"
#include "game/progress/IProgressController.h"
#include "game/state/IGameStateController.h"
#include "game/vehicles/IVehiclesController.h"

#include <memory>

namespace rr::services {

// Turns game messages, advertisement statuses and clicks, upgrades, unlocks, idle level-ups and
// levels into calls on the analytics controller. It only listens. Level reports describe the
// progress service's active level at the moment the event arrives; without one nothing is sent.
class AnalyticsBinder final : public framework::IBinder {
public:
    AnalyticsBinder(std::shared_ptr<game::IAnalyticsHandler> analytics,
                    std::shared_ptr<game::IGameStateController> stateController,
                    std::shared_ptr<game::IProgressController> progressController,
                    std::shared_ptr<game::IVehiclesController> vehiclesController,
                    std::shared_ptr<game::IAdsController> adsController,
                    std::shared_ptr<game::IOfflineUpgradeController> offlineUpgradeController);

    void Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) override;
    // A level start is reported when the state becomes Gameplay, and when the active level changes
    // while it is Gameplay; a level chosen in the menu is reported once, when its play begins.
    void BindLevelMessages(const std::shared_ptr<framework::ILifeTime>& lifeTime);

private:
    std::shared_ptr<game::IAnalyticsHandler> analyticsHandler;
    std::shared_ptr<game::IGameStateController> stateController;
    std::shared_ptr<game::IProgressController> progressController;
    std::shared_ptr<game::IVehiclesController> vehiclesController;
    std::shared_ptr<game::IAdsController> adsController;
    std::shared_ptr<game::IOfflineUpgradeController> offlineUpgradeController;
};

} // namespace rr::services
