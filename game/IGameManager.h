#pragma once

#include "game/config/IGameConfiguration.h"
#include "game/persistence/IGameDataController.h"
#include "platform/core/Ref.h"

#include <memory>

namespace rr::game {

class IGameStateController;

// The composition root as scene components, screens and state-machine actions reach it. The
// services of later subsystems join it with their own getters.
class IGameManager : public IGameConfiguration {
public:
    virtual std::shared_ptr<IGameDataController> DataController() const = 0;
    // Empty until the root builds the game state machine.
    virtual std::shared_ptr<IGameStateController> GameStateController() const { return nullptr; }

    // The built manager, or empty: set only once every service, binder and quest exists, so it reads
    // empty while they are being built.
    static platform::Ref<IGameManager> Instance();

protected:
    static void SetInstance(platform::Ref<IGameManager> manager);
};

} // namespace rr::game
