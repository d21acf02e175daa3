/*
 * Keeps timers in two vectors, one per clock, sorted by due time, and fires the due ones from
 * Tick. An entry enters through ScheduleAt and leaves by firing, Cancel or Clear, with queued_
 * following its membership. Both vectors and the sequence counter live in one function-local
 * static that takes no lock, so calls belong on one thread.
 */
#include "platform/rx/detail/TimerQueue.h"

#include "platform/core/Time.h"
#include "platform/rx/IObservable.h"
#include "platform/rx/Scheduler.h"
#include "platform/rx/detail/Report.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rr::platform::rx::detail {
namespace {

using Queue = std::vector<std::shared_ptr<TimerEntry>>;

struct Queues {
    Queue byClock[2];
    std::uint64_t nextSequence = 1;
};

Queues& State() {
    static Queues queues;
    return queues;
}

int ClockIndex(TimeBase base) {
    return base == TimeBase::Real ? 1 : 0;
}

} // namespace

void TimerEntry::ScheduleAt(double due, TimeBase base) {
    TimerQueue::Schedule(*this, due, base);
}

void TimerEntry::Cancel() {
    if (queued_) TimerQueue::Remove(*this);
}

double TimerQueue::Now(TimeBase base) {
    return base == TimeBase::Real ? Time::unscaledTime() : Time::time();
}

void TimerQueue::Schedule(TimerEntry& entry, double due, TimeBase base) {
    Scheduler::EnsureEngineHooks();
    // Taken before Remove, since the queue may hold the last reference and the entry would
    // otherwise be destroyed while it is being moved.
    auto self = entry.shared_from_this();
    if (entry.queued_) Remove(entry);
    // A NaN would break the queue's order for every other timer; it counts as "now".
    if (std::isnan(due)) due = Now(base);
    auto& state = State();
    entry.due_ = due;
    entry.sequence_ = state.nextSequence++;
    entry.clock_ = ClockIndex(base);
    entry.queued_ = true;
    auto& queue = state.byClock[entry.clock_];
    // Later sequence numbers sort after equal due times.
    auto at = std::upper_bound(queue.begin(), queue.end(), due,
                               [](double d, const std::shared_ptr<TimerEntry>& e) { return d < e->due_; });
    queue.insert(at, std::move(self));
}

void TimerQueue::Remove(TimerEntry& entry) {
    auto& queue = State().byClock[entry.clock_];
    auto it = std::find_if(queue.begin(), queue.end(), [&](const auto& e) { return e.get() == &entry; });
    entry.queued_ = false;
    if (it == queue.end()) return;
    // Moved out so that an entry losing its last owner is destroyed on return, after the erase,
    // when its destructor sees a whole queue.
    auto held = std::move(*it);
    queue.erase(it);
}

void TimerQueue::Tick() {
    auto& state = State();
    // Shared by both clocks: with nextSequence at 7, anything a timer schedules during this tick
    // gets 7 or more and waits, even on the clock not yet scanned.
    const std::uint64_t limit = state.nextSequence;
    for (int clock = 0; clock < 2; ++clock) {
        const double now = Now(clock == 1 ? TimeBase::Real : TimeBase::Scaled) + kTimeTolerance;
        auto& queue = state.byClock[clock];
        for (;;) {
            // Rescanned after each firing: a timer's action may schedule or cancel others.
            std::size_t i = 0;
            // Steps over entries added during this tick, which can sit ahead of older ones that
            // are still due.
            while (i < queue.size() && queue[i]->due_ <= now && queue[i]->sequence_ >= limit)
                ++i;
            if (i == queue.size() || queue[i]->due_ > now) break;
            auto entry = std::move(queue[i]);
            queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
            entry->queued_ = false;
            try {
                entry->Fire();
            } catch (...) {
                LogCurrentException("rx timer");
            }
        }
    }
}

void TimerQueue::Clear() {
    auto& state = State();
    for (auto& queue : state.byClock) {
        // Emptied before the entries are released, so a destructor that calls back into the queue
        // finds nothing left in it.
        auto dropped = std::move(queue);
        queue.clear();
        for (auto& entry : dropped)
            entry->queued_ = false;
    }
}

std::size_t TimerQueue::Count() {
    auto& state = State();
    return state.byClock[0].size() + state.byClock[1].size();
}

} // namespace rr::platform::rx::detail
