#pragma once

namespace rr::game {

// The start-up hook: run once per process before the first scene loads.
class GameBootController {
public:
    // Instantiates the "GameManager" template and keeps it across scene loads; the whole system is
    // built when this returns.
    static void GameBoot();
};

} // namespace rr::game
