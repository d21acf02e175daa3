#pragma once

#include "game/config/IGameConfiguration.h"
#include "platform/core/Ref.h"

#include <memory>

namespace rr::game {

class IGameDataController;
class IGameStateController;
class IProgressController;
class IGameResourceController;
class ISceneController;
class IOfflineUpgradeController;
class IAdsUpgradeController;
class IVehiclesController;
class IQuestController;
class IAnalyticsHandler;
class IAdsController;

// The composition root as scene components, screens and state-machine actions reach it. The
// services of later subsystems join it with their own getters.
class IGameManager : public IGameConfiguration {
public:
    virtual std::shared_ptr<IGameDataController> DataController() const = 0;
    virtual std::shared_ptr<IAdsUpgradeController> AdsUpgradeController() const = 0;
    virtual std::shared_ptr<IGameStateController> GameStateController() const = 0;
    virtual std::shared_ptr<IProgressController> ProgressController() const = 0;
    // The scene registry is a component of the root's own object.
    virtual platform::Ref<ISceneController> SceneController() const = 0;
    virtual std::shared_ptr<IGameResourceController> ResourceController() const = 0;
    virtual std::shared_ptr<IVehiclesController> VehiclesController() const = 0;
    virtual std::shared_ptr<IOfflineUpgradeController> OfflineUpgradeController() const = 0;
    // The quests component of the root's own object.
    virtual platform::Ref<IQuestController> QuestController() const = 0;
    // The ads service; empty until the services build one.
    virtual std::shared_ptr<IAdsController> AdsController() const { return nullptr; }
    // The analytics controller over every analytics handler; empty until the services build one.
    virtual std::shared_ptr<IAnalyticsHandler> AnalyticsController() const { return nullptr; }

    // The built manager, or empty: set only once every service, binder and quest exists, so it reads
    // empty while they are being built.
    static platform::Ref<IGameManager> Instance();

protected:
    static void SetInstance(platform::Ref<IGameManager> manager);
};

} // namespace rr::game
