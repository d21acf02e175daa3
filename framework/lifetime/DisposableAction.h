#pragma once

#include "framework/lifetime/IDisposableItem.h"

#include <functional>
#include <memory>

namespace rr::framework {

// A pooled handle that runs one callback the first time it is disposed. Take it with
// ClassPool::Spawn<DisposableAction>() and Initialize it; the pool does not reset it, so a handle
// taken from the pool is disposed until initialised again.
class DisposableAction final : public IDisposableItem, public std::enable_shared_from_this<DisposableAction> {
public:
    DisposableAction() = default;
    DisposableAction(const DisposableAction&) = delete;
    DisposableAction& operator=(const DisposableAction&) = delete;

    bool IsDisposed() const override { return isDisposed_; }
    void Dispose() override;
    // Disposes the handle and returns it to the class pool of DisposableAction.
    void MakeDespawn() override;

    void Initialize(std::function<void()> action);
    // Detaches the callback without disposing: a later Dispose only marks the handle disposed.
    void Release();

private:
    std::function<void()> _onDisposed;
    // A handle that has never been initialised counts as disposed.
    bool isDisposed_ = true;
};

} // namespace rr::framework
