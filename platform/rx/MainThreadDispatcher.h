#pragma once

#include <cstddef>
#include <functional>

namespace rr::platform::rx {

// Hands work from worker threads to the main thread. Post may be called from any thread; the action
// runs on the main thread in the next update (an action posted while the queue runs waits for the
// update after). An action that throws is logged and the others still run.
class MainThreadDispatcher {
public:
    static void Post(std::function<void()> action);
    static std::size_t PendingCount();

    // Main thread only: runs what was posted before the call. Called from Scheduler::TickUpdate.
    static void RunPending();
    // Drops what is waiting without running it (a world reset).
    static void Clear();
};

} // namespace rr::platform::rx
