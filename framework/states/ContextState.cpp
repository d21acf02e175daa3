/*
 * Runs a state as a routine, moving its status from Disable through Initialization and Execution
 * to Complete, while Exit sets it to Disable again. OnInitialize and OnExit get the state's own
 * context, ExecuteState and OnPostExecute the caller's.
 */
#include "framework/states/ContextState.h"

#include "framework/routines/RoutineExtension.h"

namespace rr::framework {

ContextState::ContextState() : _contextData(std::make_shared<EntityContext>()) {}

Routine ContextState::Execute(std::shared_ptr<IContext> context) {
    return Run(std::move(context));
}

Routine ContextState::Run(std::shared_ptr<IContext> context) {
    // Checked at the first step, not when Execute is called: of two routines made from one
    // disabled state, the one stepped first runs it and the other waits.
    if (_stateStatus != StateStatus::Disable) {
        co_yield RoutineExtension::WaitWhile(this, [this] { return _stateStatus != StateStatus::Disable; });
        co_return;
    }
    _stateStatus = StateStatus::Initialization;
    auto& lifeTime = *_lifeTime.LifeTime();
    // Members are destroyed in reverse order, `_contextData` before `_lifeTime`, so a cleanup that
    // runs that late may find the context gone and skips it.
    std::weak_ptr<EntityContext> own = _contextData;
    lifeTime.AddCleanUpAction([own] {
        if (auto ctx = own.lock()) ctx->Release();
    });
    lifeTime.AddCleanUpAction([this] { _stateStatus = StateStatus::Disable; });
    OnInitialize(_contextData);
    _stateStatus = StateStatus::Execution;
    co_yield ExecuteState(context);
    OnPostExecute(context);
    _stateStatus = StateStatus::Complete;
}

void ContextState::Exit() {
    if (_stateStatus == StateStatus::Disable) return;
    // Set before OnExit, so an Exit called from inside that hook returns at the check above.
    _stateStatus = StateStatus::Disable;
    OnExit(_contextData);
    _lifeTime.Terminate();
}

void ContextState::OnInitialize(const std::shared_ptr<IContext>&) {}
void ContextState::OnExit(const std::shared_ptr<IContext>&) {}
void ContextState::OnPostExecute(const std::shared_ptr<IContext>&) {}

} // namespace rr::framework
