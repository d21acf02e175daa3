#pragma once

#include "framework/lifetime/ILifeTime.h"
#include "platform/rx/IDisposable.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace rr::framework {

class RxLifetimeExtension {
public:
    // Ties a handle to a lifetime and returns it, so the call can end the expression that made the
    // subscription. An empty handle registers nothing.
    template <class T>
    requires std::is_convertible_v<std::shared_ptr<T>, platform::rx::DisposablePtr>
    static std::shared_ptr<T> AddTo(std::shared_ptr<T> disposable, ILifeTime& lifeTime) {
        if (disposable) lifeTime.AddDispose(disposable);
        return disposable;
    }

    template <class T>
    requires std::is_convertible_v<std::shared_ptr<T>, platform::rx::DisposablePtr>
    static std::shared_ptr<T> AddTo(std::shared_ptr<T> disposable,
                                    const std::shared_ptr<ILifeTime>& lifeTime) {
        if (!lifeTime) throw std::invalid_argument("lifeTime");
        return AddTo(std::move(disposable), *lifeTime);
    }
};

} // namespace rr::framework
