#pragma once

#include "platform/rx/IDisposable.h"

namespace rr::platform::rx {

// Holds one disposable at a time: setting a new one disposes the previous one. Once disposed,
// anything set is disposed at once.
class SerialDisposable final : public IDisposable {
public:
    SerialDisposable() = default;
    ~SerialDisposable() override = default;
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;

    void SetDisposable(DisposablePtr disposable);
    const DisposablePtr& GetDisposable() const { return current_; }
    void Dispose() override;
    bool IsDisposed() const { return disposed_; }

private:
    DisposablePtr current_;
    bool disposed_ = false;
};

} // namespace rr::platform::rx
