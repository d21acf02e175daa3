#pragma once

namespace rr::content {

// The main scene (build index 0, its state machine loads the level scenes on top of itself), the menu
// scene and the global variables and events every machine shares.
class GameScenes {
public:
    static constexpr const char* kMainScene = "Main";
    static constexpr const char* kMenuScene = "Menu";
    // The older menu, with fewer windows; nothing opens it.
    static constexpr const char* kMenuClassicScene = "MenuClassic";
    static constexpr const char* kMainMachine = "Fsm/Main";

    // Registers the main machine and the scenes, the main scene first. Idempotent.
    static void Register();
    // Declares the shared global variables with their kinds (existing ones keep their values) and
    // the global events. The main scene does it as it builds; a scene loaded without it may call it.
    static void DeclareGlobals();
};

} // namespace rr::content
