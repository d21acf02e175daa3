#pragma once

#include "platform/rx/IDisposable.h"

#include <functional>

namespace rr::platform::rx {

// Factories for plain disposables.
class Disposable {
public:
    // Runs `action` on the first Dispose only. An empty action gives Empty().
    static DisposablePtr Create(std::function<void()> action);
    // A shared handle whose Dispose does nothing; allocates nothing.
    static DisposablePtr Empty();
};

} // namespace rr::platform::rx
