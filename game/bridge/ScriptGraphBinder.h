#pragma once

#include "framework/gamesystem/IBinder.h"
#include "game/progress/IProgressController.h"
#include "game/vehicles/IVehiclesController.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace rr::game {

// Keeps the state machines' globals equal to the game's state: the next level's scene, the level
// number, whether the player is past the active episode, and the vehicles' upgrade milestones.
// Writes nothing until "QD_LEVEL/LEVEL_NUMBER" is declared, then everything at once and on every
// change.
class ScriptGraphBinder final : public framework::IBinder {
public:
    static constexpr const char* NextLevelName = "NEXT LEVEL NAME";
    static constexpr const char* LevelNumberValueKey = "QD_LEVEL/LEVEL_NUMBER";
    static constexpr const char* IsUnlimitedLevelKey = "QD_LEVEL/IS_UNLIMITED_LEVEL";
    static constexpr const char* NextVehicleUnlockLevelKey = "GAME/PLAYER_UPGRADE_NEXT_POINT_LEVEL";
    static constexpr const char* ActiveVehicleUnlockLevelKey = "GAME/PLAYER_UPGRADE_PREV_POINT_LEVEL";
    static constexpr const char* VehicleUpgradeLevelKey = "GAME/PLAYER_UPGRADE_LEVEL";

    ScriptGraphBinder(std::shared_ptr<IProgressController> progressController,
                      std::shared_ptr<IVehiclesController> vehiclesController);

    void Bind(const std::shared_ptr<framework::ILifeTime>& lifeTime) override;

private:
    struct Links;
    static void BindValues(const std::shared_ptr<Links>& links, framework::ILifeTime& lifeTime);

    std::shared_ptr<IProgressController> progressController;
    std::shared_ptr<IVehiclesController> vehiclesController;
};

} // namespace rr::game
