#pragma once

#include "framework/context/IContext.h"
#include "framework/routines/Routine.h"
#include "framework/states/ProxyState.h"
#include "platform/core/Asset.h"
#include "platform/core/Behaviour.h"

#include <memory>

namespace rr::game {

// A context state as a scene component: every execution starts from a released state whose steps
// the subclass sets up in InitializeActions.
class ContextStateComponent : public platform::Behaviour {
public:
    void Release() { state->Release(); }
    const std::shared_ptr<framework::ILifeTime>& LifeTime() const { return state->LifeTime(); }
    bool IsActive() const { return state->IsActive(); }
    // The routine refers to the component's state: run it while the component lives.
    framework::Routine Execute(std::shared_ptr<framework::IContext> data);
    void Exit() { state->Exit(); }

protected:
    ContextStateComponent() = default;
    virtual void InitializeActions(framework::ProxyState& state) = 0;

private:
    std::shared_ptr<framework::ProxyState> state = std::make_shared<framework::ProxyState>();
};

// The same as a configuration asset.
class ContextStateObject : public platform::Asset {
public:
    void Release() { state->Release(); }
    const std::shared_ptr<framework::ILifeTime>& LifeTime() const { return state->LifeTime(); }
    bool IsActive() const { return state->IsActive(); }
    framework::Routine Execute(std::shared_ptr<framework::IContext> data);
    void Exit() { state->Exit(); }

protected:
    ContextStateObject() = default;
    ContextStateObject(const ContextStateObject& other) : platform::Asset(other) {}
    virtual void InitializeActions(framework::ProxyState& state) = 0;

private:
    std::shared_ptr<framework::ProxyState> state = std::make_shared<framework::ProxyState>();
};

} // namespace rr::game
