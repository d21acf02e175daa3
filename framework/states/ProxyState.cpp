/*
 * Forwards the state hooks to stored callables and skips those not set.
 */
#include "framework/states/ProxyState.h"

namespace rr::framework {

// Clearing an active state also drops its exit action, so a later Exit runs without it.
void ProxyState::ClearActions() {
    _updateFunction = nullptr;
    _onInitialize = nullptr;
    _onExit = nullptr;
    _onPostExecute = nullptr;
}

void ProxyState::OnInitialize(const std::shared_ptr<IContext>& stateContext) {
    if (_onInitialize) _onInitialize(stateContext);
}

void ProxyState::OnExit(const std::shared_ptr<IContext>& context) {
    if (_onExit) _onExit(context);
}

void ProxyState::OnPostExecute(const std::shared_ptr<IContext>& context) {
    if (_onPostExecute) _onPostExecute(context);
}

Routine ProxyState::ExecuteState(std::shared_ptr<IContext> context) {
    // Ending at once counts as a finished run, so the state still goes on to OnPostExecute.
    if (!_updateFunction) co_return;
    co_yield _updateFunction(context);
}

} // namespace rr::framework
