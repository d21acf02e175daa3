#pragma once

#include "platform/core/Scene.h"

namespace rr::content {

// The level's two end screens (content/ui/level_screens.json): level complete and level failed,
// with the machine that shows them on the finish and on a failure and asks the main machine for
// the menu once the game has gone back to the Menu state.
class LevelScreens {
public:
    static constexpr const char* kFile = "ui/level_screens.json";
    static constexpr const char* kMachine = "Fsm/LevelScreens";
    static constexpr const char* kIconTemplate = "Ui/LevelScreens/RewardIcon";
    static constexpr const char* kParticleTemplate = "Ui/LevelScreens/RewardParticle";

    // Registers the screens' templates, machine and machine action. Idempotent.
    static void Register();

    // Builds the screens into the level scene being loaded.
    static void Build(platform::Scene scene);
};

} // namespace rr::content
