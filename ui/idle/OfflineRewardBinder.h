#pragma once

#include "framework/gamesystem/IBinder.h"
#include "game/idle/IOfflineUpgradeController.h"
#include "game/persistence/IGameDataController.h"
#include "game/profile/UserIdleUpgradeModel.h"
#include "game/resources/IGameResourceController.h"
#include "ui/idle/OfflineRewardUiController.h"
#include "ui/idle/OfflineUpgradeUiModel.h"

#include <memory>

namespace rr::ui {

// Refreshes the idle screen on resource, level and reward changes, saves on every level (the
// current one too, at binding), and takes or doubles the waiting reward, saving after each.
class OfflineRewardBinder final : public framework::IBinder {
public:
    OfflineRewardBinder(std::shared_ptr<game::IUserIdleUpgradeData> idleUpgradeData,
                        std::shared_ptr<IOfflineUpgradeUiModel> screenModel,
                        std::shared_ptr<IOfflineUpgradeUiController> controller,
                        std::shared_ptr<game::IOfflineUpgradeController> offlineUpgradeController,
                        std::shared_ptr<game::IGameResourceController> resourceController,
                        std::shared_ptr<game::IGameDataController> dataController);

    void Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) override;

private:
    std::shared_ptr<game::IUserIdleUpgradeData> idleUpgradeData;
    std::shared_ptr<IOfflineUpgradeUiModel> screenModel;
    std::shared_ptr<IOfflineUpgradeUiController> controller;
    std::shared_ptr<game::IOfflineUpgradeController> offlineUpgradeController;
    std::shared_ptr<game::IGameResourceController> resourceController;
    std::shared_ptr<game::IGameDataController> dataController;
};

} // namespace rr::ui
