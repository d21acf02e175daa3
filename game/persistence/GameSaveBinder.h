#pragma once

#include "framework/gamesystem/IBinder.h"
#include "game/persistence/IGameDataController.h"
#include "game/progress/IProgressController.h"
#include "game/vehicles/IVehiclesController.h"

#include <memory>

namespace rr::game {

// Requests a save when a level completes, the completed-level count changes, a part upgrade lands or
// the active vehicle changes.
class GameSaveBinder final : public framework::IBinder {
public:
    GameSaveBinder(std::shared_ptr<IGameDataController> dataController,
                   std::shared_ptr<IVehiclesController> vehicles,
                   std::shared_ptr<IProgressController> gameProgress);

    void Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) override;

private:
    std::shared_ptr<IGameDataController> dataController;
    std::shared_ptr<IVehiclesController> vehicles;
    std::shared_ptr<IProgressController> gameProgress;
};

} // namespace rr::game
