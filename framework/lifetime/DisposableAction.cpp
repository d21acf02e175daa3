#include "framework/lifetime/DisposableAction.h"

#include "framework/pools/ClassPool.h"

#include <utility>

namespace rr::framework {

void DisposableAction::Initialize(std::function<void()> action) {
    _onDisposed = std::move(action);
    isDisposed_ = false;
}

void DisposableAction::Dispose() {
    if (isDisposed_) return;
    // Marked first, so a disposal from inside the callback returns at once.
    isDisposed_ = true;
    // Moved out before the call: the callback may re-initialise this handle.
    auto callback = std::move(_onDisposed);
    _onDisposed = nullptr;
    if (callback) callback();
}

void DisposableAction::Release() {
    _onDisposed = nullptr;
}

void DisposableAction::MakeDespawn() {
    Dispose();
    // Plain objects go straight to their class pool; a handle not held by a shared_ptr has no pool
    // to go to and is only disposed.
    if (auto self = weak_from_this().lock()) ClassPool::Despawn<DisposableAction>(std::move(self));
}

} // namespace rr::framework
