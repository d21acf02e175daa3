#pragma once

#include "platform/rx/IReadOnlyReactiveProperty.h"
#include "platform/rx/detail/SubjectCore.h"

#include <concepts>
#include <memory>
#include <utility>

namespace rr::platform::rx {
namespace detail {

template <class T>
class PropertyCore final : public SubjectCore<T> {
public:
    template <class... Args>
    explicit PropertyCore(Args&&... args) : value(std::forward<Args>(args)...) {}

    T value;

protected:
    // Registered before the replay, so a set made during the replay reaches the new subscriber too.
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) const override {
        auto& self = const_cast<PropertyCore&>(*this);
        if (self.IsStopped()) {
            self.Replay(*observer);
            return Disposable::Empty();
        }
        // Held here too: the replay may end the subscription before the handle is returned.
        auto target = observer;
        auto handle = self.Add(std::move(observer));
        try {
            target->OnNext(value);
        } catch (...) {
            LogCurrentException(kSubscriberContext);
        }
        return handle;
    }
};

} // namespace detail

// A value that tells its subscribers when it changes. SetValue notifies only when the new value
// differs (by ==; types without == always notify); SetValueAndForceNotify always notifies. A new
// subscriber receives the current value at once. Dispose completes the subscribers; the value stays
// readable and later sets notify no one.
template <class T>
class ReactiveProperty final : public IReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() : core_(std::make_shared<detail::PropertyCore<T>>()) {}
    explicit ReactiveProperty(T initial)
        : core_(std::make_shared<detail::PropertyCore<T>>(std::move(initial))) {}
    ~ReactiveProperty() override = default;
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const override { return core_->value; }
    bool HasValue() const override { return true; }

    void SetValue(const T& value) {
        if constexpr (std::equality_comparable<T>) {
            if (core_->value == value) return;
        }
        core_->value = value;
        core_->OnNext(core_->value);
    }
    void SetValue(T&& value) {
        if constexpr (std::equality_comparable<T>) {
            if (core_->value == value) return;
        }
        core_->value = std::move(value);
        core_->OnNext(core_->value);
    }
    void SetValueAndForceNotify(T value) {
        core_->value = std::move(value);
        core_->OnNext(core_->value);
    }

    void Dispose() { core_->OnCompleted(); }
    bool HasObservers() const { return core_->HasObservers(); }

    // The read-only view to hand out.
    IReadOnlyReactiveProperty<T>& AsReadOnly() { return *this; }
    const IReadOnlyReactiveProperty<T>& AsReadOnly() const { return *this; }
    std::shared_ptr<IObservable<T>> AsShared() const override { return core_; }

protected:
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) const override {
        return core_->Subscribe(std::move(observer));
    }

private:
    std::shared_ptr<detail::PropertyCore<T>> core_;
};

} // namespace rr::platform::rx
