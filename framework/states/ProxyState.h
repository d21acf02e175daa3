#pragma once

#include "framework/states/ContextState.h"

#include <functional>
#include <memory>

namespace rr::framework {

// A context state whose steps are delegates; a step without one does nothing.
class ProxyState final : public ContextState {
public:
    using UpdateFunction = std::function<Routine(const std::shared_ptr<IContext>&)>;
    using ContextAction = std::function<void(const std::shared_ptr<IContext>&)>;

    void SetUpdateFunction(UpdateFunction function) { _updateFunction = std::move(function); }
    void SetOnInitialize(ContextAction action) { _onInitialize = std::move(action); }
    void SetOnExit(ContextAction action) { _onExit = std::move(action); }
    void SetOnPostExecute(ContextAction action) { _onPostExecute = std::move(action); }
    // Drops every delegate.
    void ClearActions();

protected:
    void OnInitialize(const std::shared_ptr<IContext>& stateContext) override;
    void OnExit(const std::shared_ptr<IContext>& context) override;
    void OnPostExecute(const std::shared_ptr<IContext>& context) override;
    // Yields the update function's routine, nested to its end; ends at once without one.
    Routine ExecuteState(std::shared_ptr<IContext> context) override;

private:
    UpdateFunction _updateFunction;
    ContextAction _onInitialize;
    ContextAction _onExit;
    ContextAction _onPostExecute;
};

} // namespace rr::framework
