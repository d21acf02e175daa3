/*
 * Keeps the one shared manager reference in a function-local static: SetInstance replaces it,
 * Instance returns it, and an engine reset hook, added on the first access, empties it.
 */
#include "game/IGameManager.h"

#include "platform/core/Engine.h"

namespace rr::game {

namespace {

platform::Ref<IGameManager>& InstanceSlot() {
    static platform::Ref<IGameManager> instance;
    static const bool resets = [] {
        platform::Engine::AddResetHook([] { InstanceSlot() = nullptr; });
        return true;
    }();
    (void)resets;
    return instance;
}

} // namespace

platform::Ref<IGameManager> IGameManager::Instance() {
    return InstanceSlot();
}

void IGameManager::SetInstance(platform::Ref<IGameManager> manager) {
    InstanceSlot() = manager;
}

} // namespace rr::game
