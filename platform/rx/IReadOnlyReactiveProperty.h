#pragma once

#include "platform/rx/IObservable.h"

namespace rr::platform::rx {

// A read-only view of a current value that can be observed. A new subscriber receives the current
// value at once (when there is one), then every later notification.
template <class T>
class IReadOnlyReactiveProperty : public IObservable<T> {
public:
    virtual const T& Value() const = 0;
    virtual bool HasValue() const = 0;

protected:
    IReadOnlyReactiveProperty() = default;
    IReadOnlyReactiveProperty(const IReadOnlyReactiveProperty&) = default;
    IReadOnlyReactiveProperty& operator=(const IReadOnlyReactiveProperty&) = default;
};

} // namespace rr::platform::rx
