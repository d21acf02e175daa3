#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/IDisposable.h"
#include "platform/rx/IObserver.h"
#include "platform/rx/detail/Report.h"

#include <concepts>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace rr::platform::rx {

// Which clock a timer, throttle or delay measures: the engine's scaled clock (Time::time(), stands
// still while the time scale is near zero) or real time (Time::unscaledTime()).
enum class TimeBase { Scaled, Real };

template <class T>
class Stream;

// Callback shapes accepted by Subscribe: onNext takes the value or nothing.
template <class F, class T>
concept NextCallback = std::invocable<F&, const T&> || std::invocable<F&>;
template <class F>
concept ErrorCallback = std::invocable<F&, std::exception_ptr>;
template <class F>
concept CompletedCallback = std::invocable<F&>;

namespace detail {
template <class T, class F>
using SelectResult = std::decay_t<std::invoke_result_t<F&, const T&>>;
template <class T, class U, class F>
using CombineResult = std::decay_t<std::invoke_result_t<F&, const T&, const U&>>;
} // namespace detail

// A source of values. Operators are members, so pipelines read left to right:
//   subject.Where(isEven).Select(half).Subscribe([](int v) { ... });
// Each operator returns a Stream<U> handle; nothing runs until Subscribe. A pipeline keeps what it
// needs of its sources (the library's own sources share their state), and a subscription handle
// stays safe to dispose after its source is gone.
template <class T>
class IObservable {
public:
    using ValueType = T;

    virtual ~IObservable() = default;

    // Registers `observer`; the handle ends the subscription. A null observer is a caller error.
    DisposablePtr Subscribe(ObserverPtr<T> observer) const {
        if (!observer) throw std::invalid_argument("Subscribe: observer is null");
        return SubscribeCore(std::move(observer));
    }

    // Callback forms. `onNext` takes the value or nothing. An error reaching a subscription without
    // an error callback is logged.
    template <NextCallback<T> NextFn>
    DisposablePtr Subscribe(NextFn onNext) const;
    template <class NextFn, ErrorCallback ErrorFn>
    DisposablePtr Subscribe(NextFn onNext, ErrorFn onError) const;
    template <class NextFn, class ErrorFn, CompletedCallback CompletedFn>
    DisposablePtr Subscribe(NextFn onNext, ErrorFn onError, CompletedFn onCompleted) const;

    // The observable as a shared handle for pipelines. The library's sources return their shared
    // state. The default returns a non-owning handle: a custom observable held by value must then
    // outlive the pipelines built on it until they are subscribed.
    virtual std::shared_ptr<IObservable<T>> AsShared() const {
        return std::shared_ptr<IObservable<T>>(std::shared_ptr<IObservable<T>>{},
                                               const_cast<IObservable*>(this));
    }

    // Filtering and projection.
    template <class Predicate>
    Stream<T> Where(Predicate predicate) const;
    template <class Selector>
    Stream<detail::SelectResult<T, Selector>> Select(Selector selector) const;
    Stream<T> Skip(int count) const;
    // Passes `count` values, then completes and unsubscribes; Take(0) completes at once.
    Stream<T> Take(int count) const;
    // The first value, then completes; an error when the source completes empty.
    Stream<T> First() const;
    Stream<T> DistinctUntilChanged() const;

    // Combining. CombineLatest emits once both sides have a value, on every value of either side,
    // with the latest of each. Zip pairs the n-th value of one side with the n-th of the other.
    template <class U>
    Stream<std::pair<T, U>> CombineLatest(const IObservable<U>& other) const;
    template <class U, class Selector>
    Stream<detail::CombineResult<T, U, Selector>> CombineLatest(const IObservable<U>& other,
                                                                Selector selector) const;
    template <class U>
    Stream<std::pair<T, U>> Zip(const IObservable<U>& other) const;
    template <class U, class Selector>
    Stream<detail::CombineResult<T, U, Selector>> Zip(const IObservable<U>& other, Selector selector) const;
    Stream<T> Merge(const IObservable<T>& other) const;

    // Time. Throttle is trailing: a value passes once `seconds` went by without another. ThrottleFirst
    // passes a value at once and drops the rest of the window. Delay shifts every value by `seconds`.
    Stream<T> Throttle(double seconds, TimeBase base = TimeBase::Scaled) const;
    Stream<T> ThrottleFirst(double seconds, TimeBase base = TimeBase::Scaled) const;
    Stream<T> Delay(double seconds, TimeBase base = TimeBase::Scaled) const;

protected:
    IObservable() = default;
    IObservable(const IObservable&) = default;
    IObservable& operator=(const IObservable&) = default;

    virtual DisposablePtr SubscribeCore(ObserverPtr<T> observer) const = 0;
};

// A shared handle to an observable, as returned by operators and factories. Copying it copies the
// handle, not the stream. A default-constructed Stream never emits.
template <class T>
class Stream final : public IObservable<T> {
public:
    Stream() = default;
    explicit Stream(std::shared_ptr<IObservable<T>> inner) : inner_(std::move(inner)) {}

    std::shared_ptr<IObservable<T>> AsShared() const override { return inner_; }
    explicit operator bool() const { return inner_ != nullptr; }

protected:
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) const override {
        if (!inner_) return Disposable::Empty();
        return inner_->Subscribe(std::move(observer));
    }

private:
    std::shared_ptr<IObservable<T>> inner_;
};

namespace detail {

struct NoError {
    void operator()(const std::exception_ptr& error) const { LogError(error, kSubscriberContext); }
};
struct NoCompleted {
    void operator()() const {}
};

template <class T, class NextFn, class ErrorFn, class CompletedFn>
class CallbackObserver final : public IObserver<T> {
public:
    CallbackObserver(NextFn onNext, ErrorFn onError, CompletedFn onCompleted)
        : onNext_(std::move(onNext)), onError_(std::move(onError)), onCompleted_(std::move(onCompleted)) {}

    void OnNext(const T& value) override {
        if constexpr (std::invocable<NextFn&, const T&>) {
            onNext_(value);
        } else {
            onNext_();
        }
    }
    void OnError(std::exception_ptr error) override { onError_(std::move(error)); }
    void OnCompleted() override { onCompleted_(); }

private:
    NextFn onNext_;
    ErrorFn onError_;
    CompletedFn onCompleted_;
};

} // namespace detail

template <class T>
template <NextCallback<T> NextFn>
DisposablePtr IObservable<T>::Subscribe(NextFn onNext) const {
    return Subscribe(std::move(onNext), detail::NoError{}, detail::NoCompleted{});
}

template <class T>
template <class NextFn, ErrorCallback ErrorFn>
DisposablePtr IObservable<T>::Subscribe(NextFn onNext, ErrorFn onError) const {
    return Subscribe(std::move(onNext), std::move(onError), detail::NoCompleted{});
}

template <class T>
template <class NextFn, class ErrorFn, CompletedCallback CompletedFn>
DisposablePtr IObservable<T>::Subscribe(NextFn onNext, ErrorFn onError, CompletedFn onCompleted) const {
    static_assert(std::invocable<NextFn&, const T&> || std::invocable<NextFn&>,
                  "onNext must take the value or nothing");
    using Observer = detail::CallbackObserver<T, NextFn, ErrorFn, CompletedFn>;
    return SubscribeCore(
        std::make_shared<Observer>(std::move(onNext), std::move(onError), std::move(onCompleted)));
}

} // namespace rr::platform::rx

// Operator definitions need the complete interface above.
#include "platform/rx/detail/CombineOperators.h"
#include "platform/rx/detail/FilterOperators.h"
#include "platform/rx/detail/TimeOperators.h"
