#pragma once

#include <memory>

namespace rr::platform::rx {

// A handle whose Dispose ends what it stands for (a subscription, a timer, a routine). Dispose is
// idempotent. Handles are passed as std::shared_ptr<IDisposable> and shared with the framework's
// lifetimes.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

using DisposablePtr = std::shared_ptr<IDisposable>;

} // namespace rr::platform::rx
