#pragma once

#include "framework/gamesystem/GameController.h"
#include "framework/gamesystem/IGameController.h"
#include "framework/lifetime/ILifeTime.h"
#include "platform/core/Behaviour.h"

#include <memory>

namespace rr::framework {

// Scene-component base of services: its lifetime is that of an inner controller and ends when the
// component is destroyed (or disposed before). A subclass overriding OnDestroy calls this one.
class GameComponentController : public platform::Behaviour, public IGameController {
public:
    void Dispose() override { controller.Dispose(); }
    virtual const std::shared_ptr<ILifeTime>& LifeTime() const { return controller.LifeTime(); }

protected:
    GameComponentController() = default;
    void OnDestroy() override { Dispose(); }

private:
    GameController controller;
};

} // namespace rr::framework
