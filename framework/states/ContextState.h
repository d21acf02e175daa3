#pragma once

#include "framework/context/EntityContext.h"
#include "framework/lifetime/LifeTimeDefinition.h"
#include "framework/states/IContextState.h"
#include "framework/states/StateStatus.h"

#include <memory>

namespace rr::framework {

// One reusable step of a flow. Execute(context) gives a routine that initialises the state with its
// own context, runs ExecuteState with the caller's context nested to its end, then completes. Only an
// exited state runs again; Execute on a running or complete state waits until it is exited and runs
// nothing. The routine refers to the state: the state must outlive it.
class ContextState : public IContextState {
public:
    ContextState();
    ContextState(const ContextState&) = delete;
    ContextState& operator=(const ContextState&) = delete;

    void Release() final { Exit(); }
    const std::shared_ptr<ILifeTime>& LifeTime() const final { return _lifeTime.LifeTime(); }
    bool IsActive() const final { return _stateStatus != StateStatus::Disable; }
    Routine Execute(std::shared_ptr<IContext> context) final;
    // Sets Disable, runs OnExit with the own context and ends the lifetime; nothing when disabled.
    // It does not stop a routine running the state.
    void Exit() final;

    StateStatus Status() const { return _stateStatus; }
    // The state's own context, kept for its whole life.
    const std::shared_ptr<EntityContext>& OwnContext() const { return _contextData; }

protected:
    virtual void OnInitialize(const std::shared_ptr<IContext>& stateContext);
    virtual void OnExit(const std::shared_ptr<IContext>& context);
    virtual void OnPostExecute(const std::shared_ptr<IContext>& context);
    virtual Routine ExecuteState(std::shared_ptr<IContext> context) = 0;

private:
    Routine Run(std::shared_ptr<IContext> context);

    StateStatus _stateStatus = StateStatus::Disable;
    LifeTimeDefinition _lifeTime;
    std::shared_ptr<EntityContext> _contextData;
};

} // namespace rr::framework
