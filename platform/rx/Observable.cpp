/*
 * Supplies streams driven by the clock and by the frame. Timer and Interval build an observable
 * that schedules nothing until someone subscribes; each subscription then gets its own TimerSink
 * with its own due time and count. The frame streams are shared subjects instead, into which
 * Scheduler pushes the frame count.
 */
#include "platform/rx/Observable.h"

#include "platform/rx/Scheduler.h"
#include "platform/rx/detail/TimerQueue.h"

namespace rr::platform::rx {
namespace detail {
namespace {

class TimerSink final : public IDisposable, public TimerEntry {
public:
    TimerSink(ObserverPtr<std::int64_t> down, double period, TimeBase base, bool repeat)
        : down_(std::move(down)), period_(period), base_(base), repeat_(repeat) {}

    void Start(double due) { ScheduleAt(due, base_); }
    void Dispose() override {
        // When an interval subscriber disposes from inside OnNext, Fire has already scheduled the
        // next run: Cancel withdraws it, and the flag turns a late Fire into a no-op.
        done_ = true;
        Cancel();
    }

protected:
    // An interval counts from its last due time, not from now, so late updates do not add up: with
    // a period of 0.5, a run due at 2.0 but fired at 2.1 is next due at 2.5.
    void Fire() override {
        if (done_) return;
        if (!repeat_) {
            done_ = true;
            down_->OnNext(0);
            down_->OnCompleted();
            return;
        }
        // Rescheduled before delivery so that a throwing subscriber does not stop the interval.
        ScheduleAt(period_ > 0.0 ? Due() + period_ : TimerQueue::Now(base_), base_);
        down_->OnNext(count_++);
    }

private:
    ObserverPtr<std::int64_t> down_;
    double period_;
    TimeBase base_;
    bool repeat_;
    bool done_ = false;
    std::int64_t count_ = 0;
};

class TimerObservable final : public SharedObservable<std::int64_t> {
public:
    TimerObservable(double seconds, TimeBase base, bool repeat)
        : seconds_(seconds), base_(base), repeat_(repeat) {}

protected:
    DisposablePtr SubscribeCore(ObserverPtr<std::int64_t> observer) const override {
        auto sink = std::make_shared<TimerSink>(std::move(observer), seconds_, base_, repeat_);
        // A negative delay counts as zero, so the first run is due at once. The clock is read at
        // subscription, not when the stream was created.
        const double step = seconds_ > 0.0 ? seconds_ : 0.0;
        sink->Start(TimerQueue::Now(base_) + step);
        return sink;
    }

private:
    double seconds_;
    TimeBase base_;
    bool repeat_;
};

} // namespace

SubjectCore<std::int64_t>& FrameStream(FrameStreamKind kind) {
    // Indexed by the enumerator's value, so the array needs one slot per FrameStreamKind.
    static const std::shared_ptr<SubjectCore<std::int64_t>> streams[3] = {
        std::make_shared<SubjectCore<std::int64_t>>(), std::make_shared<SubjectCore<std::int64_t>>(),
        std::make_shared<SubjectCore<std::int64_t>>()};
    return *streams[static_cast<int>(kind)];
}

} // namespace detail

namespace {
Stream<std::int64_t> FrameStreamHandle(detail::FrameStreamKind kind) {
    // The frame subjects emit only when the engine hooks call Scheduler's ticks.
    Scheduler::EnsureEngineHooks();
    return Stream<std::int64_t>(detail::FrameStream(kind).AsShared());
}
} // namespace

Stream<std::int64_t> Observable::Timer(double seconds, TimeBase base) {
    return Stream<std::int64_t>(std::make_shared<detail::TimerObservable>(seconds, base, false));
}

Stream<std::int64_t> Observable::Interval(double seconds, TimeBase base) {
    return Stream<std::int64_t>(std::make_shared<detail::TimerObservable>(seconds, base, true));
}

Stream<std::int64_t> Observable::EveryUpdate() {
    return FrameStreamHandle(detail::FrameStreamKind::Update);
}
Stream<std::int64_t> Observable::EveryFixedUpdate() {
    return FrameStreamHandle(detail::FrameStreamKind::FixedUpdate);
}
Stream<std::int64_t> Observable::EveryLateUpdate() {
    return FrameStreamHandle(detail::FrameStreamKind::LateUpdate);
}

} // namespace rr::platform::rx
