#pragma once

#include "platform/core/Scene.h"

namespace rr::content {

// The level's heads-up display (content/ui/level_hud.json): progress bar, people and zombie
// counters, the next-people counter, the restart button and the tutorial hint.
class LevelHud {
public:
    static constexpr const char* kFile = "ui/level_hud.json";
    static constexpr const char* kParticlesTemplate = "Ui/CounterParticles";
    // Its machine: the counters' labels follow the level's counters; the restart button shows while
    // the level runs.
    static constexpr const char* kMachineFile = "fsm/level_hud.json";
    static constexpr const char* kMachine = "Fsm/LevelHud";

    // Registers the counters' particle template and the display's machine. Idempotent.
    static void Register();

    // Builds the display into the level scene being loaded.
    static void Build(platform::Scene scene);
};

} // namespace rr::content
