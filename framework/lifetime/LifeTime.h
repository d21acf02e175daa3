#pragma once

#include "framework/lifetime/ILifeTime.h"
#include "framework/pools/IPoolable.h"

#include <functional>
#include <memory>
#include <vector>

namespace rr::framework {

// The concrete scope. Registering with a terminated lifetime is accepted: the entry waits for the next
// release. The lists are emptied in place, so a lifetime reused run after run does not reallocate.
class LifeTime final : public ILifeTime, public IPoolable, public std::enable_shared_from_this<LifeTime> {
public:
    LifeTime() = default;
    LifeTime(const LifeTime&) = delete;
    LifeTime& operator=(const LifeTime&) = delete;

    ILifeTime& AddCleanUpAction(std::function<void()> cleanAction) override;
    ILifeTime& AddDispose(platform::rx::DisposablePtr item) override;
    bool IsTerminated() const override { return _isTerminated; }

    // Ends the lifetime and leaves it terminated. Failures of callbacks and disposals propagate; what
    // was not reached stays registered. A lifetime held by a shared_ptr outlives its release, even
    // when a callback frees its owner.
    void Release() override;
    // Ends the lifetime and opens it again at once.
    void Restart();

private:
    friend class LifeTimeDefinition;

    std::vector<platform::rx::DisposablePtr> disposables;
    std::vector<std::function<void()>> cleanupActions;
    bool _isTerminated = false;
    bool releasing_ = false;
};

} // namespace rr::framework
