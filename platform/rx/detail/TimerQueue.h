#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace rr::platform::rx {
enum class TimeBase;
}

namespace rr::platform::rx::detail {

// Clocks are sums of float frame deltas, so ten 10 ms frames may read as just under 100 ms. Due
// times within this margin count as reached.
inline constexpr double kTimeTolerance = 1e-6;

// Something that runs once its clock reaches a due time. Entries are owned by std::shared_ptr; the
// queue holds an entry while it is scheduled.
class TimerEntry : public std::enable_shared_from_this<TimerEntry> {
public:
    virtual ~TimerEntry() = default;
    bool IsScheduled() const { return queued_; }

protected:
    TimerEntry() = default;
    TimerEntry(const TimerEntry&) = delete;
    TimerEntry& operator=(const TimerEntry&) = delete;

    // Runs from the update tick, on the main thread.
    virtual void Fire() = 0;
    // Schedules the entry at `due` on its clock, or moves it there when already scheduled.
    void ScheduleAt(double due, TimeBase base);
    void Cancel();
    double Due() const { return due_; }

private:
    friend class TimerQueue;
    double due_ = 0.0;
    std::uint64_t sequence_ = 0;
    int clock_ = 0;
    bool queued_ = false;
};

// The timers of the reactive library, one queue per clock, earliest first (ties in scheduling
// order). A tick fires each entry that is due and was scheduled before the tick began, so an entry
// that reschedules itself fires at most once per tick and a periodic timer keeps its phase.
class TimerQueue {
public:
    static double Now(TimeBase base);
    static void Tick();
    // Drops every scheduled entry without firing it (a world reset).
    static void Clear();
    static std::size_t Count();

private:
    friend class TimerEntry;
    static void Schedule(TimerEntry& entry, double due, TimeBase base);
    static void Remove(TimerEntry& entry);
};

} // namespace rr::platform::rx::detail
