/*
 * Both methods update the members before disposing the old handle, so a call back into this object
 * meets the new state and cannot dispose that handle twice.
 */
#include "platform/rx/SerialDisposable.h"

#include <utility>

namespace rr::platform::rx {

void SerialDisposable::SetDisposable(DisposablePtr disposable) {
    if (disposed_) {
        if (disposable) disposable->Dispose();
        return;
    }
    auto previous = std::move(current_);
    current_ = std::move(disposable);
    if (previous) previous->Dispose();
}

void SerialDisposable::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    auto current = std::move(current_);
    current_ = nullptr;
    if (current) current->Dispose();
}

} // namespace rr::platform::rx
