#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/detail/SharedObservable.h"

#include <exception>
#include <memory>
#include <utility>

namespace rr::platform::rx::detail {

// The upstream subscription of an operator that can end itself. A handle that arrives after the
// operator already ended (a source replaying and completing inside Subscribe) is disposed at once.
class UpstreamSlot {
public:
    void Set(DisposablePtr handle) {
        if (disposed_) {
            if (handle) handle->Dispose();
            return;
        }
        handle_ = std::move(handle);
    }
    void Dispose() {
        if (disposed_) return;
        disposed_ = true;
        if (auto handle = std::move(handle_)) handle->Dispose();
    }
    bool IsDisposed() const { return disposed_; }

private:
    DisposablePtr handle_;
    bool disposed_ = false;
};

// An observer that passes the end of the stream on unchanged.
template <class In, class Out>
class ForwardSink : public IObserver<In> {
public:
    explicit ForwardSink(ObserverPtr<Out> down) : down_(std::move(down)) {}
    void OnError(std::exception_ptr error) override { down_->OnError(std::move(error)); }
    void OnCompleted() override { down_->OnCompleted(); }

protected:
    ObserverPtr<Out> down_;
};

// Never emits; stands in for an empty Stream used as a source.
template <class T>
class NeverObservable final : public SharedObservable<T> {
protected:
    DisposablePtr SubscribeCore(ObserverPtr<T>) const override { return Disposable::Empty(); }
};

template <class T>
std::shared_ptr<IObservable<T>> SourceOf(const IObservable<T>& observable) {
    auto shared = observable.AsShared();
    if (!shared) return std::make_shared<NeverObservable<T>>();
    return shared;
}

} // namespace rr::platform::rx::detail
