#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/Unit.h"

namespace rr::framework {

// A model that says when any of its displayed values changed.
class IObservableUpdateNotification {
public:
    virtual ~IObservableUpdateNotification() = default;
    virtual const platform::rx::IObservable<platform::rx::Unit>& Update() const = 0;
};

} // namespace rr::framework
