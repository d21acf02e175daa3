/*
 * Holds disposables and ends them singly or together. Clear and Dispose share DisposeAll; only
 * Dispose sets the flag that makes Add end a late arrival instead of storing it.
 */
#include "platform/rx/CompositeDisposable.h"

#include <algorithm>
#include <utility>

namespace rr::platform::rx {

void CompositeDisposable::Add(DisposablePtr disposable) {
    if (!disposable) return;
    if (disposed_) {
        disposable->Dispose();
        return;
    }
    items_.push_back(std::move(disposable));
}

bool CompositeDisposable::Remove(const DisposablePtr& disposable) {
    auto it = std::find(items_.begin(), items_.end(), disposable);
    if (it == items_.end()) return false;
    // Taken out and erased before its Dispose runs, since that call may change this set and
    // invalidate the iterator.
    auto held = std::move(*it);
    items_.erase(it);
    held->Dispose();
    return true;
}

void CompositeDisposable::Clear() {
    DisposeAll();
}

void CompositeDisposable::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    DisposeAll();
}

void CompositeDisposable::DisposeAll() {
    // Taken out first: a disposal may add to or remove from this set.
    auto items = std::move(items_);
    items_.clear();
    for (auto& item : items)
        item->Dispose();
}

} // namespace rr::platform::rx
