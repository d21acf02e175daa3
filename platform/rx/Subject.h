#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/detail/SubjectCore.h"

#include <exception>
#include <memory>

namespace rr::platform::rx {

// Both ends of a stream: values given to OnNext go to every subscriber, synchronously and in
// subscription order. After OnCompleted or OnError, later values are ignored and a new subscriber
// is told how the stream ended.
template <class T>
class Subject final : public IObserver<T>, public IObservable<T> {
public:
    Subject() : core_(std::make_shared<detail::SubjectCore<T>>()) {}
    ~Subject() override = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) override { core_->OnNext(value); }
    void OnError(std::exception_ptr error) override { core_->OnError(std::move(error)); }
    void OnCompleted() override { core_->OnCompleted(); }

    bool HasObservers() const { return core_->HasObservers(); }
    bool IsStopped() const { return core_->IsStopped(); }

    std::shared_ptr<IObservable<T>> AsShared() const override { return core_; }

protected:
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) const override {
        return core_->Subscribe(std::move(observer));
    }

private:
    std::shared_ptr<detail::SubjectCore<T>> core_;
};

} // namespace rr::platform::rx
