#pragma once

#include "framework/gamesystem/GameComponentController.h"
#include "framework/gamesystem/IBinder.h"

#include <memory>
#include <vector>

namespace rr::framework {

// Scene-component base of the composition roots: it holds binders, each bound at once to the
// component's lifetime.
class GameStateComponent : public GameComponentController {
public:
    // Binds the binder now, then keeps it; no check for duplicates (a binder added twice binds twice).
    void AddBinder(std::shared_ptr<IBinder> binder);

protected:
    GameStateComponent() = default;
    // Clears the binder list when the lifetime ends. A subclass with a wake step of its own replaces
    // this one; its binders still end with the lifetime, where they registered.
    void Awake() override;

    // In the order they were added.
    std::vector<std::shared_ptr<IBinder>> binders;
};

} // namespace rr::framework
