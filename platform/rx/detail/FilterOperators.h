/*
 * Implements the operators that drop, convert or count values one at a time, from Where to
 * DistinctUntilChanged. Each call wraps the source in an observable that does nothing until
 * subscribed; then a new sink, with counters or a last value of its own, is put between source and
 * observer. Sinks built on ForwardSink pass the end on unchanged and leave the handle to the
 * source. The sink of Take and First can end the stream itself, so it holds the upstream
 * subscription and acts as the handle.
 */
#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/detail/SharedObservable.h"
#include "platform/rx/detail/Sink.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace rr::platform::rx {
namespace detail {

template <class T, class Predicate>
class WhereObservable final : public SharedObservable<T> {
public:
    WhereObservable(std::shared_ptr<IObservable<T>> source, Predicate predicate)
        : source_(std::move(source)), predicate_(std::move(predicate)) {}

protected:
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) const override {
        // The predicate is copied into the sink, so state kept inside it is not shared between
        // subscribers.
        return source_->Subscribe(std::make_shared<Sink>(std::move(observer), predicate_));
    }

private:
    class Sink final : public ForwardSink<T, T> {
    public:
        Sink(ObserverPtr<T> down, Predicate predicate)
            : ForwardSink<T, T>(std::move(down)), predicate_(std::move(predicate)) {}
        void OnNext(const T& value) override {
            // An exception from the predicate does not become an OnError: it travels back to the
            // caller of OnNext. A SubjectCore source logs it and the subscription goes on with the
            // next value.
            if (predicate_(value)) this->down_->OnNext(value);
        }

    private:
        Predicate predicate_;
    };

    std::shared_ptr<IObservable<T>> source_;
    Predicate predicate_;
};

template <class T, class Selector>
class SelectObservable final : public SharedObservable<SelectResult<T, Selector>> {
    using U = SelectResult<T, Selector>;

public:
    SelectObservable(std::shared_ptr<IObservable<T>> source, Selector selector)
        : source_(std::move(source)), selector_(std::move(selector)) {}

protected:
    DisposablePtr SubscribeCore(ObserverPtr<U> observer) const override {
        return source_->Subscribe(std::make_shared<Sink>(std::move(observer), selector_));
    }

private:
    class Sink final : public ForwardSink<T, U> {
    public:
        Sink(ObserverPtr<U> down, Selector selector)
            : ForwardSink<T, U>(std::move(down)), selector_(std::move(selector)) {}
        void OnNext(const T& value) override { this->down_->OnNext(selector_(value)); }

    private:
        Selector selector_;
    };

    std::shared_ptr<IObservable<T>> source_;
    Selector selector_;
};

// Counts per subscription, not per source: a late subscriber still loses its own first values.
// Skip(2) on 5, 6, 7 passes only 7; a count of zero or less drops nothing.
template <class T>
class SkipObservable final : public SharedObservable<T> {
public:
    SkipObservable(std::shared_ptr<IObservable<T>> source, int count)
        : source_(std::move(source)), count_(count) {}

protected:
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) const override {
        return source_->Subscribe(std::make_shared<Sink>(std::move(observer), count_));
    }

private:
    class Sink final : public ForwardSink<T, T> {
    public:
        Sink(ObserverPtr<T> down, int count) : ForwardSink<T, T>(std::move(down)), remaining_(count) {}
        void OnNext(const T& value) override {
            if (remaining_ > 0) {
                --remaining_;
                return;
            }
            this->down_->OnNext(value);
        }

    private:
        int remaining_;
    };

    std::shared_ptr<IObservable<T>> source_;
    int count_;
};

// Take and First: pass a number of values, then complete and unsubscribe.
template <class T>
class TakeObservable final : public SharedObservable<T> {
public:
    TakeObservable(std::shared_ptr<IObservable<T>> source, int count, bool errorIfEmpty)
        : source_(std::move(source)), count_(count), errorIfEmpty_(errorIfEmpty) {}

protected:
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) const override {
        // No value could pass, so the source is not subscribed at all and the observer is
        // completed inside Subscribe.
        if (count_ <= 0) {
            observer->OnCompleted();
            return Disposable::Empty();
        }
        auto sink = std::make_shared<Sink>(std::move(observer), count_, errorIfEmpty_);
        // The source may replay through the sink before Subscribe returns. If that uses up the
        // count, the slot is already disposed and Set disposes the handle on arrival.
        sink->upstream.Set(source_->Subscribe(sink));
        return sink;
    }

private:
    // A remaining_ of zero also means ended, whether by count, error, completion or Dispose. Each
    // notification checks it first, so the observer hears of the end at most once.
    class Sink final : public IObserver<T>, public IDisposable {
    public:
        Sink(ObserverPtr<T> down, int count, bool errorIfEmpty)
            : down_(std::move(down)), remaining_(count), errorIfEmpty_(errorIfEmpty) {}

        void OnNext(const T& value) override {
            if (remaining_ <= 0) return;
            // Counted before delivery so that a value published from inside the last delivery
            // does not pass as well.
            const bool last = --remaining_ == 0;
            seen_ = true;
            try {
                down_->OnNext(value);
            } catch (...) {
                // An observer that throws on the last value still gets its completion, and the
                // source is released before the exception goes on. Without this the sink would
                // stay subscribed with nothing left to pass.
                if (last) Finish();
                throw;
            }
            // Uses the local because a nested value can lower remaining_ during delivery. With
            // Take(2), a value published from inside the first delivery takes the count from 1 to
            // 0 and finishes; the outer call has last false and does not finish again.
            if (last) Finish();
        }
        void OnError(std::exception_ptr error) override {
            if (remaining_ <= 0) return;
            remaining_ = 0;
            upstream.Dispose();
            down_->OnError(std::move(error));
        }
        void OnCompleted() override {
            if (remaining_ <= 0) return;
            remaining_ = 0;
            upstream.Dispose();
            // Ending early is normal for Take: Take(5) on two values passes both and completes.
            // First sets errorIfEmpty_, so there an end without a value becomes an error.
            if (errorIfEmpty_ && !seen_) {
                down_->OnError(std::make_exception_ptr(std::out_of_range("First: the sequence was empty")));
            } else {
                down_->OnCompleted();
            }
        }
        void Dispose() override {
            remaining_ = 0;
            upstream.Dispose();
        }

        UpstreamSlot upstream;

    private:
        void Finish() {
            upstream.Dispose();
            down_->OnCompleted();
        }

        ObserverPtr<T> down_;
        int remaining_;
        bool errorIfEmpty_;
        bool seen_ = false;
    };

    std::shared_ptr<IObservable<T>> source_;
    int count_;
    bool errorIfEmpty_;
};

template <class T>
class DistinctUntilChangedObservable final : public SharedObservable<T> {
public:
    explicit DistinctUntilChangedObservable(std::shared_ptr<IObservable<T>> source)
        : source_(std::move(source)) {}

protected:
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) const override {
        return source_->Subscribe(std::make_shared<Sink>(std::move(observer)));
    }

private:
    class Sink final : public ForwardSink<T, T> {
    public:
        using ForwardSink<T, T>::ForwardSink;
        void OnNext(const T& value) override {
            // last_ is empty until the first value, so that one passes. Only neighbours are
            // compared: 1, 1, 2, 1 passes 1, 2, 1. A floating-point NaN never equals itself, so
            // repeated ones pass.
            if (last_ && *last_ == value) return;
            // Stored before delivery, so a value published from inside the observer is compared
            // with the one being delivered.
            last_ = value;
            this->down_->OnNext(value);
        }

    private:
        std::optional<T> last_;
    };

    std::shared_ptr<IObservable<T>> source_;
};

} // namespace detail

template <class T>
template <class Predicate>
Stream<T> IObservable<T>::Where(Predicate predicate) const {
    return Stream<T>(std::make_shared<detail::WhereObservable<T, Predicate>>(detail::SourceOf(*this),
                                                                             std::move(predicate)));
}

template <class T>
template <class Selector>
Stream<detail::SelectResult<T, Selector>> IObservable<T>::Select(Selector selector) const {
    using U = detail::SelectResult<T, Selector>;
    // A stream needs a value to hand on; a selector that only signals can return Unit.
    static_assert(!std::is_void_v<U>, "Select needs a selector that returns a value");
    return Stream<U>(std::make_shared<detail::SelectObservable<T, Selector>>(detail::SourceOf(*this),
                                                                             std::move(selector)));
}

template <class T>
Stream<T> IObservable<T>::Skip(int count) const {
    return Stream<T>(std::make_shared<detail::SkipObservable<T>>(detail::SourceOf(*this), count));
}

template <class T>
Stream<T> IObservable<T>::Take(int count) const {
    return Stream<T>(std::make_shared<detail::TakeObservable<T>>(detail::SourceOf(*this), count, false));
}

template <class T>
Stream<T> IObservable<T>::First() const {
    return Stream<T>(std::make_shared<detail::TakeObservable<T>>(detail::SourceOf(*this), 1, true));
}

template <class T>
Stream<T> IObservable<T>::DistinctUntilChanged() const {
    return Stream<T>(std::make_shared<detail::DistinctUntilChangedObservable<T>>(detail::SourceOf(*this)));
}

} // namespace rr::platform::rx
