/*
 * Holds back, shifts or thins out values by time, on the clock chosen by the TimeBase argument.
 * Throttle and Delay share one observable, whose sink is observer, subscription handle and timer
 * entry in one: OnNext stores a value and schedules the timer, and Fire passes it on later.
 * ThrottleFirst decides on arrival and uses a plain forwarding sink. In the timed sinks done_
 * marks the end and is set before the observer is told, so notifications arriving afterwards are
 * ignored.
 */
#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/detail/SharedObservable.h"
#include "platform/rx/detail/Sink.h"
#include "platform/rx/detail/TimerQueue.h"

#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace rr::platform::rx {
namespace detail {

// Base of the operators whose sink owns a timer and can be disposed.
template <class T, class Sink>
class TimedObservable final : public SharedObservable<T> {
public:
    TimedObservable(std::shared_ptr<IObservable<T>> source, double seconds, TimeBase base)
        : source_(std::move(source)), seconds_(seconds), base_(base) {}

protected:
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) const override {
        auto sink = std::make_shared<Sink>(std::move(observer), seconds_, base_);
        sink->upstream.Set(source_->Subscribe(sink));
        // The sink is returned as the handle because its Dispose also cancels the timer and drops
        // waiting values, which the source's handle knows nothing of.
        return sink;
    }

private:
    std::shared_ptr<IObservable<T>> source_;
    double seconds_;
    TimeBase base_;
};

// Trailing throttle: keeps the latest value and passes it once `seconds` went by without another.
// One timer entry per subscription, moved on every value, so a burst allocates nothing.
template <class T>
class ThrottleSink final : public IObserver<T>, public IDisposable, public TimerEntry {
public:
    ThrottleSink(ObserverPtr<T> down, double seconds, TimeBase base)
        : down_(std::move(down)), seconds_(seconds), base_(base) {}

    void OnNext(const T& value) override {
        if (done_) return;
        pending_ = value;
        // Each value moves the deadline. With 0.5 seconds, values at 0.0, 0.3 and 0.6 put it at
        // 0.5, 0.8 and 1.1, so only the third passes. A source that never pauses that long passes
        // nothing until it completes.
        ScheduleAt(TimerQueue::Now(base_) + seconds_, base_);
    }
    // The value still waiting passes before the end.
    void OnCompleted() override {
        if (done_) return;
        done_ = true;
        Cancel();
        if (pending_) {
            auto value = std::move(*pending_);
            pending_.reset();
            down_->OnNext(value);
        }
        down_->OnCompleted();
    }
    void OnError(std::exception_ptr error) override {
        if (done_) return;
        done_ = true;
        Cancel();
        pending_.reset();
        down_->OnError(std::move(error));
    }
    void Dispose() override {
        done_ = true;
        Cancel();
        pending_.reset();
        upstream.Dispose();
    }

    UpstreamSlot upstream;

protected:
    void Fire() override {
        if (done_ || !pending_) return;
        // Moved out and cleared before delivery, so a value published from inside the observer
        // becomes the new pending_ and is not wiped afterwards.
        auto value = std::move(*pending_);
        pending_.reset();
        down_->OnNext(value);
    }

private:
    ObserverPtr<T> down_;
    double seconds_;
    TimeBase base_;
    std::optional<T> pending_;
    bool done_ = false;
};

// Shifts each value by `seconds`; the end of the stream follows the last value.
template <class T>
class DelaySink final : public IObserver<T>, public IDisposable, public TimerEntry {
public:
    DelaySink(ObserverPtr<T> down, double seconds, TimeBase base)
        : down_(std::move(down)), seconds_(seconds), base_(base) {}

    void OnNext(const T& value) override {
        if (done_ || completed_) return;
        waiting_.emplace_back(TimerQueue::Now(base_) + seconds_, value);
        // Each value waits equally long, so while the clock does not run backwards the queue is in
        // due order and one timer set for its front is enough.
        if (!IsScheduled()) ScheduleAt(waiting_.front().first, base_);
    }
    void OnCompleted() override {
        if (done_ || completed_) return;
        completed_ = true;
        // With values still waiting, the end waits too, and Fire calls Finish once the queue is
        // empty.
        if (waiting_.empty()) Finish();
    }
    void OnError(std::exception_ptr error) override {
        if (done_) return;
        done_ = true;
        Cancel();
        // An error is not delayed: it overtakes the waiting values, which are lost.
        waiting_.clear();
        down_->OnError(std::move(error));
    }
    void Dispose() override {
        done_ = true;
        Cancel();
        waiting_.clear();
        upstream.Dispose();
    }

    UpstreamSlot upstream;

protected:
    void Fire() override {
        const double now = TimerQueue::Now(base_);
        // One call passes all values that are due: with a delay of 1 second, values from 0.00 and
        // 0.01 both leave on a tick at 1.02. done_ is checked each round because the observer may
        // dispose the subscription during a delivery.
        while (!done_ && !waiting_.empty() && waiting_.front().first <= now + kTimeTolerance) {
            auto value = std::move(waiting_.front().second);
            waiting_.pop_front();
            down_->OnNext(value);
        }
        if (done_) return;
        if (!waiting_.empty()) {
            ScheduleAt(waiting_.front().first, base_);
        } else if (completed_) {
            Finish();
        }
    }

private:
    void Finish() {
        done_ = true;
        down_->OnCompleted();
    }

    ObserverPtr<T> down_;
    double seconds_;
    TimeBase base_;
    std::deque<std::pair<double, T>> waiting_;
    bool completed_ = false;
    bool done_ = false;
};

// Leading throttle: a value passes when the window is open and closes it for `seconds`; values that
// arrive while it is closed are dropped. Needs no timer.
template <class T>
class ThrottleFirstObservable final : public SharedObservable<T> {
public:
    ThrottleFirstObservable(std::shared_ptr<IObservable<T>> source, double seconds, TimeBase base)
        : source_(std::move(source)), seconds_(seconds), base_(base) {}

protected:
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) const override {
        return source_->Subscribe(std::make_shared<Sink>(std::move(observer), seconds_, base_));
    }

private:
    class Sink final : public ForwardSink<T, T> {
    public:
        Sink(ObserverPtr<T> down, double seconds, TimeBase base)
            : ForwardSink<T, T>(std::move(down)), seconds_(seconds), base_(base) {}
        void OnNext(const T& value) override {
            const double now = TimerQueue::Now(base_);
            // A clock that went back (a world reset) reopens the window.
            if (now + kTimeTolerance < openAt_ && now >= openAt_ - seconds_) return;
            // Set before delivery, so a value published from inside the observer is measured
            // against the new window. With 1 second, a value at 10.0 sets 11.0; one at 10.4 is
            // dropped without extending the window. If the clock falls back to 0.2, that is before
            // 10.0, so the value passes and sets 1.2.
            openAt_ = now + seconds_;
            this->down_->OnNext(value);
        }

    private:
        double seconds_;
        TimeBase base_;
        // Minus infinity means no window has been closed yet, so the first value passes whatever
        // the clock shows.
        double openAt_ = -std::numeric_limits<double>::infinity();
    };

    std::shared_ptr<IObservable<T>> source_;
    double seconds_;
    TimeBase base_;
};

} // namespace detail

template <class T>
Stream<T> IObservable<T>::Throttle(double seconds, TimeBase base) const {
    using Op = detail::TimedObservable<T, detail::ThrottleSink<T>>;
    return Stream<T>(std::make_shared<Op>(detail::SourceOf(*this), seconds, base));
}

template <class T>
Stream<T> IObservable<T>::ThrottleFirst(double seconds, TimeBase base) const {
    return Stream<T>(
        std::make_shared<detail::ThrottleFirstObservable<T>>(detail::SourceOf(*this), seconds, base));
}

template <class T>
Stream<T> IObservable<T>::Delay(double seconds, TimeBase base) const {
    using Op = detail::TimedObservable<T, detail::DelaySink<T>>;
    return Stream<T>(std::make_shared<Op>(detail::SourceOf(*this), seconds, base));
}

} // namespace rr::platform::rx
