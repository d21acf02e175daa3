#pragma once

#include "platform/rx/IDisposable.h"

#include <cstddef>
#include <vector>

namespace rr::platform::rx {

// A set of disposables ended together. Once disposed, anything added is disposed at once.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable() override = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    // Ignores an empty handle.
    void Add(DisposablePtr disposable);
    // Disposes and removes `disposable` when it is held; returns whether it was.
    bool Remove(const DisposablePtr& disposable);
    // Disposes everything held (in the order added) and stays usable.
    void Clear();
    // Disposes everything held and every later addition.
    void Dispose() override;

    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }

private:
    void DisposeAll();

    std::vector<DisposablePtr> items_;
    bool disposed_ = false;
};

} // namespace rr::platform::rx
