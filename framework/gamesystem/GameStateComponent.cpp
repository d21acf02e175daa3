/*
 * Binds binders to the component's lifetime and holds them until it ends.
 */
#include "framework/gamesystem/GameStateComponent.h"

#include "framework/logging/GameLog.h"

#include <utility>

namespace rr::framework {

void GameStateComponent::AddBinder(std::shared_ptr<IBinder> binder) {
    if (!binder) {
        GameLog::LogError("GameStateComponent.AddBinder: the binder is missing; nothing bound");
        return;
    }
    // Bound before it is stored, so a binder whose Bind throws never enters the list.
    binder->Bind(LifeTime());
    binders.push_back(std::move(binder));
}

void GameStateComponent::Awake() {
    LifeTime()->AddCleanUpAction([this] { binders.clear(); });
}

} // namespace rr::framework
