#pragma once

#include "game/config/IGameConfiguration.h"
#include "game/persistence/IGameDataController.h"
#include "platform/core/Ref.h"

#include <memory>

namespace rr::game {

class IGameStateController;
class IProgressController;
class IGameResourceController;
class ISceneController;
class IOfflineUpgradeController;

// The composition root as scene components, screens and state-machine actions reach it. The
// services of later subsystems join it with their own getters.
class IGameManager : public IGameConfiguration {
public:
    virtual std::shared_ptr<IGameDataController> DataController() const = 0;
    // Services read as empty where a root (or a test's stand-in) does not build them.
    virtual std::shared_ptr<IGameStateController> GameStateController() const { return nullptr; }
    virtual std::shared_ptr<IProgressController> ProgressController() const { return nullptr; }
    // The scene registry is a component of the root's own object.
    virtual platform::Ref<ISceneController> SceneController() const { return nullptr; }
    virtual std::shared_ptr<IGameResourceController> ResourceController() const { return nullptr; }
    virtual std::shared_ptr<IOfflineUpgradeController> OfflineUpgradeController() const { return nullptr; }

    // The built manager, or empty: set only once every service, binder and quest exists, so it reads
    // empty while they are being built.
    static platform::Ref<IGameManager> Instance();

protected:
    static void SetInstance(platform::Ref<IGameManager> manager);
};

} // namespace rr::game
