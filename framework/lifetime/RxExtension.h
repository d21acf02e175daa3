#pragma once

#include <memory>

namespace rr::framework {

class RxExtension {
public:
    // Disposes a handle held in a field; returns empty (to store back into the field) unless
    // `clearValue` is false, in which case the same handle comes back.
    template <class T>
    static std::shared_ptr<T> Cancel(const std::shared_ptr<T>& disposable, bool clearValue = true) {
        if (disposable) disposable->Dispose();
        return clearValue ? nullptr : disposable;
    }
};

} // namespace rr::framework
