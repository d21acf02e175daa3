#include "platform/rx/MainThreadDispatcher.h"

#include "platform/rx/Scheduler.h"
#include "platform/rx/detail/Report.h"

#include <mutex>
#include <utility>
#include <vector>

namespace rr::platform::rx {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    // Reused between updates so that running the queue allocates nothing in steady state.
    std::vector<std::function<void()>> running;
    bool runningNow = false; // main thread only
};

// Never destroyed: worker threads (the remote-configuration service's among them) may still post
// while the process exits and static destructors run; they must never meet a torn-down queue.
// What they post then stays queued and is never run nor destroyed.
Queue& State() {
    static Queue* queue = new Queue;
    return *queue;
}

} // namespace

void MainThreadDispatcher::Post(std::function<void()> action) {
    if (!action) return;
    Scheduler::EnsureEngineHooks();
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.pending.push_back(std::move(action));
}

std::size_t MainThreadDispatcher::PendingCount() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.pending.size();
}

void MainThreadDispatcher::RunPending() {
    auto& state = State();
    // A tick from inside a posted action would swap the buffer being walked.
    if (state.runningNow) return;
    {
        std::lock_guard lock(state.mutex);
        if (state.pending.empty()) return;
        state.running.swap(state.pending);
    }
    state.runningNow = true;
    // Indexed: Clear() from inside an action empties `running` as well.
    for (std::size_t i = 0; i < state.running.size(); ++i) {
        auto action = std::move(state.running[i]);
        try {
            action();
        } catch (...) {
            detail::LogCurrentException("rx dispatcher");
        }
    }
    state.running.clear();
    state.runningNow = false;
}

void MainThreadDispatcher::Clear() {
    auto& state = State();
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(state.mutex);
        dropped.swap(state.pending);
    }
    // Outside the lock: what a dropped action owns may post again as it goes.
    dropped.clear();
    std::vector<std::function<void()>> running;
    running.swap(state.running);
    running.clear();
}

} // namespace rr::platform::rx
