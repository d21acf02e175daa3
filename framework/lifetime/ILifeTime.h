#pragma once

#include "platform/rx/IDisposable.h"

#include <functional>

namespace rr::framework {

// A scope that things to undo later are registered with. When it ends it runs the clean-up actions,
// then the disposals, each newest first. Only its owner (LifeTimeDefinition) ends it.
class ILifeTime {
public:
    virtual ~ILifeTime() = default;

    // An empty callback is ignored.
    virtual ILifeTime& AddCleanUpAction(std::function<void()> cleanAction) = 0;
    // No check for duplicates: a handle added twice is disposed twice.
    virtual ILifeTime& AddDispose(platform::rx::DisposablePtr item) = 0;
    virtual bool IsTerminated() const = 0;
};

} // namespace rr::framework
