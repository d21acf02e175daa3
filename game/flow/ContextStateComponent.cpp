#include "game/flow/ContextStateComponent.h"

namespace rr::game {

namespace {

// Held by shared pointer so the run keeps the state alive even if its owner goes first.
framework::Routine RunFromReleased(std::shared_ptr<framework::ProxyState> state,
                                   std::shared_ptr<framework::IContext> data, auto initialize) {
    state->Release();
    initialize(*state);
    co_yield state->Execute(std::move(data));
}

} // namespace

framework::Routine ContextStateComponent::Execute(std::shared_ptr<framework::IContext> data) {
    return RunFromReleased(state, std::move(data),
                           [this](framework::ProxyState& s) { InitializeActions(s); });
}

framework::Routine ContextStateObject::Execute(std::shared_ptr<framework::IContext> data) {
    return RunFromReleased(state, std::move(data),
                           [this](framework::ProxyState& s) { InitializeActions(s); });
}

} // namespace rr::game
