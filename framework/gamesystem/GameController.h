#pragma once

#include "framework/gamesystem/IGameController.h"
#include "framework/lifetime/ILifeTime.h"
#include "framework/lifetime/LifeTimeDefinition.h"

#include <memory>

namespace rr::framework {

// Plain base of services. Whatever a service subscribes to, starts or creates goes on LifeTime() and
// ends when the service is disposed; the lifetime is not reopened.
class GameController : public IGameController {
public:
    GameController() = default;
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    void Dispose() override { lifeTimeDefinition.Terminate(); }
    // The same object for the controller's whole life.
    virtual const std::shared_ptr<ILifeTime>& LifeTime() const { return lifeTimeDefinition.LifeTime(); }

private:
    LifeTimeDefinition lifeTimeDefinition;
};

} // namespace rr::framework
