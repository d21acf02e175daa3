#pragma once

#include "platform/rx/IObservable.h"

#include <memory>

namespace rr::platform::rx::detail {

// An observable owned by std::shared_ptr; pipelines built on it share it.
template <class T>
class SharedObservable : public IObservable<T>, public std::enable_shared_from_this<SharedObservable<T>> {
public:
    std::shared_ptr<IObservable<T>> AsShared() const override {
        return std::const_pointer_cast<SharedObservable>(this->shared_from_this());
    }
};

} // namespace rr::platform::rx::detail
