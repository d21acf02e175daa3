/*
 * Joins two streams into one for CombineLatest, Zip and Merge. Subscribing to the result builds
 * one state object, which subscribes to the left source and then to the right. Values, errors and
 * completions from either side pass through a small observer into the state, whose overrides
 * decide what goes on and when the result ends; an error from either side ends it at once. The
 * state is also the handle given to the subscriber, so a single Dispose ends both upstream
 * subscriptions.
 */
#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/detail/SharedObservable.h"
#include "platform/rx/detail/Sink.h"

#include <deque>
#include <memory>
#include <optional>
#include <utility>

namespace rr::platform::rx {
namespace detail {

struct MakePair {
    template <class A, class B>
    std::pair<A, B> operator()(const A& a, const B& b) const {
        return {a, b};
    }
};

// Shared by the two-source operators: one state object fed by a left and a right observer. The
// state ends both upstream subscriptions when it finishes or is disposed.
template <class T, class U, class R>
class BinaryState : public IDisposable, public std::enable_shared_from_this<BinaryState<T, U, R>> {
public:
    explicit BinaryState(ObserverPtr<R> down) : down_(std::move(down)) {}

    // Needs a state already owned by a shared_ptr, since shared_from_this throws otherwise, so
    // this cannot be part of the constructor. Each Side holds the state strongly: the state lives
    // as long as a source still holds one of its observers.
    void Start(const IObservable<T>& left, const IObservable<U>& right) {
        auto self = this->shared_from_this();
        // What the left source replays inside Subscribe arrives before the right side is
        // connected. With replaying sources holding 1 and 2, CombineLatest stores 1 silently and
        // emits just (1, 2) when the right one replays.
        leftSlot_.Set(left.Subscribe(std::make_shared<Side<T, true>>(self)));
        rightSlot_.Set(right.Subscribe(std::make_shared<Side<U, false>>(self)));
    }

    void Dispose() override {
        done_ = true;
        leftSlot_.Dispose();
        rightSlot_.Dispose();
    }

protected:
    virtual void OnLeft(const T& value) = 0;
    virtual void OnRight(const U& value) = 0;
    virtual void OnLeftCompleted() = 0;
    virtual void OnRightCompleted() = 0;

    void Complete() {
        if (done_) return;
        // Disposing comes before the notification, so the observer hears of the end once, even if
        // its handler publishes into a source again.
        Dispose();
        down_->OnCompleted();
    }
    void Fail(std::exception_ptr error) {
        if (done_) return;
        Dispose();
        down_->OnError(std::move(error));
    }

    ObserverPtr<R> down_;
    bool done_ = false;
    bool leftDone_ = false;
    bool rightDone_ = false;

private:
    template <class V, bool IsLeft>
    class Side final : public IObserver<V> {
    public:
        explicit Side(std::shared_ptr<BinaryState> state) : state_(std::move(state)) {}
        void OnNext(const V& value) override {
            if (state_->done_) return;
            if constexpr (IsLeft) {
                state_->OnLeft(value);
            } else {
                state_->OnRight(value);
            }
        }
        void OnError(std::exception_ptr error) override { state_->Fail(std::move(error)); }
        void OnCompleted() override {
            if (state_->done_) return;
            if constexpr (IsLeft) {
                // Recorded before the handler runs, since the handler may leave the result open
                // and later calls from the right side read this flag to end it.
                state_->leftDone_ = true;
                state_->OnLeftCompleted();
            } else {
                state_->rightDone_ = true;
                state_->OnRightCompleted();
            }
        }

    private:
        std::shared_ptr<BinaryState> state_;
    };

    UpstreamSlot leftSlot_;
    UpstreamSlot rightSlot_;
};

// The observable of a two-source operator with a selector: each subscription gets a fresh State
// (one of the states below) that pairs the values up.
template <class T, class U, class Selector, class State>
class SelectingObservable final : public SharedObservable<CombineResult<T, U, Selector>> {
    using R = CombineResult<T, U, Selector>;

public:
    SelectingObservable(std::shared_ptr<IObservable<T>> left, std::shared_ptr<IObservable<U>> right,
                        Selector selector)
        : left_(std::move(left)), right_(std::move(right)), selector_(std::move(selector)) {}

protected:
    DisposablePtr SubscribeCore(ObserverPtr<R> observer) const override {
        auto state = std::make_shared<State>(std::move(observer), selector_);
        state->Start(*left_, *right_);
        return state;
    }

private:
    std::shared_ptr<IObservable<T>> left_;
    std::shared_ptr<IObservable<U>> right_;
    Selector selector_;
};

// Emits on a value from either side once both have one, reusing the other side's latest. Left 1,
// right 10, left 2, right 20 gives (1, 10), (2, 10), (2, 20).
template <class T, class U, class Selector>
class CombineLatestState final : public BinaryState<T, U, CombineResult<T, U, Selector>> {
    using R = CombineResult<T, U, Selector>;

public:
    CombineLatestState(ObserverPtr<R> down, Selector selector)
        : BinaryState<T, U, R>(std::move(down)), selector_(selector) {}

protected:
    void OnLeft(const T& value) override {
        left_ = value;
        if (right_) this->down_->OnNext(selector_(*left_, *right_));
    }
    void OnRight(const U& value) override {
        right_ = value;
        if (left_) this->down_->OnNext(selector_(*left_, *right_));
    }
    // Ends once both sides ended, or as soon as one side ended without ever having a value.
    void OnLeftCompleted() override {
        // A left side that ended with a value keeps the result open: left 1 and its end, then
        // right 10 and 20, still give (1, 10) and (1, 20).
        if (this->rightDone_ || !left_) this->Complete();
    }
    void OnRightCompleted() override {
        if (this->leftDone_ || !right_) this->Complete();
    }

private:
    Selector selector_;
    std::optional<T> left_;
    std::optional<U> right_;
};

// Pairs the first left value with the first right one, the second with the second, and so on. A
// value is queued only when the other queue is empty, so at most one queue holds values. Left 1,
// 2, 3 and right 10 gives (1, 10) and leaves 2 and 3 waiting.
template <class T, class U, class Selector>
class ZipState final : public BinaryState<T, U, CombineResult<T, U, Selector>> {
    using R = CombineResult<T, U, Selector>;

public:
    ZipState(ObserverPtr<R> down, Selector selector)
        : BinaryState<T, U, R>(std::move(down)), selector_(selector) {}

protected:
    void OnLeft(const T& value) override {
        if (rights_.empty()) {
            lefts_.push_back(value);
            return;
        }
        // Taken out of the queue before delivery, so a value pushed from inside the observer pairs
        // with the next waiting one, not with this one again.
        U right = std::move(rights_.front());
        rights_.pop_front();
        this->down_->OnNext(selector_(value, right));
        // The right side may have ended earlier with values still waiting; using up the last of
        // them ends the result. The check follows the delivery so that the last pair arrives
        // before the end.
        if (this->rightDone_ && rights_.empty()) this->Complete();
    }
    void OnRight(const U& value) override {
        if (lefts_.empty()) {
            rights_.push_back(value);
            return;
        }
        T left = std::move(lefts_.front());
        lefts_.pop_front();
        this->down_->OnNext(selector_(left, value));
        if (this->leftDone_ && lefts_.empty()) this->Complete();
    }
    // No more pairs can form once a side ended and has nothing left waiting.
    void OnLeftCompleted() override {
        if (lefts_.empty()) this->Complete();
    }
    void OnRightCompleted() override {
        if (rights_.empty()) this->Complete();
    }

private:
    Selector selector_;
    std::deque<T> lefts_;
    std::deque<U> rights_;
};

template <class T, class U, class Selector>
using CombineLatestObservable = SelectingObservable<T, U, Selector, CombineLatestState<T, U, Selector>>;

template <class T, class U, class Selector>
using ZipObservable = SelectingObservable<T, U, Selector, ZipState<T, U, Selector>>;

// Passes values from both sides in order of arrival. A Stream with no source behind it is replaced
// by one that never ends, so a merge with it does not complete either.
template <class T>
class MergeObservable final : public SharedObservable<T> {
public:
    MergeObservable(std::shared_ptr<IObservable<T>> left, std::shared_ptr<IObservable<T>> right)
        : left_(std::move(left)), right_(std::move(right)) {}

protected:
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) const override {
        auto state = std::make_shared<State>(std::move(observer));
        state->Start(*left_, *right_);
        return state;
    }

private:
    class State final : public BinaryState<T, T, T> {
    public:
        using BinaryState<T, T, T>::BinaryState;

    protected:
        void OnLeft(const T& value) override { this->down_->OnNext(value); }
        void OnRight(const T& value) override { this->down_->OnNext(value); }
        void OnLeftCompleted() override {
            if (this->rightDone_) this->Complete();
        }
        void OnRightCompleted() override {
            if (this->leftDone_) this->Complete();
        }
    };

    std::shared_ptr<IObservable<T>> left_;
    std::shared_ptr<IObservable<T>> right_;
};

} // namespace detail

template <class T>
template <class U>
Stream<std::pair<T, U>> IObservable<T>::CombineLatest(const IObservable<U>& other) const {
    return CombineLatest(other, detail::MakePair{});
}

template <class T>
template <class U, class Selector>
Stream<detail::CombineResult<T, U, Selector>> IObservable<T>::CombineLatest(const IObservable<U>& other,
                                                                            Selector selector) const {
    using R = detail::CombineResult<T, U, Selector>;
    // SourceOf takes shared ownership of both sources, so the result still works after the stream
    // objects it was built from are gone.
    return Stream<R>(std::make_shared<detail::CombineLatestObservable<T, U, Selector>>(
        detail::SourceOf(*this), detail::SourceOf(other), std::move(selector)));
}

template <class T>
template <class U>
Stream<std::pair<T, U>> IObservable<T>::Zip(const IObservable<U>& other) const {
    return Zip(other, detail::MakePair{});
}

template <class T>
template <class U, class Selector>
Stream<detail::CombineResult<T, U, Selector>> IObservable<T>::Zip(const IObservable<U>& other,
                                                                  Selector selector) const {
    using R = detail::CombineResult<T, U, Selector>;
    return Stream<R>(std::make_shared<detail::ZipObservable<T, U, Selector>>(
        detail::SourceOf(*this), detail::SourceOf(other), std::move(selector)));
}

template <class T>
Stream<T> IObservable<T>::Merge(const IObservable<T>& other) const {
    return Stream<T>(
        std::make_shared<detail::MergeObservable<T>>(detail::SourceOf(*this), detail::SourceOf(other)));
}

} // namespace rr::platform::rx
