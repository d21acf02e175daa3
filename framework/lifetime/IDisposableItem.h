#pragma once

#include "framework/pools/IDespawnable.h"
#include "platform/rx/IDisposable.h"

namespace rr::framework {

// A disposable that can tell whether it has been disposed and return itself to its pool.
class IDisposableItem : public platform::rx::IDisposable, public IDespawnable {
public:
    virtual bool IsDisposed() const = 0;
};

} // namespace rr::framework
