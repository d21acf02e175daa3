#pragma once

#include "framework/lifetime/ILifeTime.h"

#include <memory>

namespace rr::framework {

// Connects services, models and views for as long as the given lifetime lasts: every subscription a
// binder makes in Bind is registered with that lifetime, so the binder keeps nothing alive itself.
class IBinder {
public:
    virtual ~IBinder() = default;
    virtual void Bind(const std::shared_ptr<ILifeTime>& lifeTime) = 0;
};

} // namespace rr::framework
