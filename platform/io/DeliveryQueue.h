#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace rr::platform {

// Work handed from a worker thread to the main thread. Post from any thread; RunPending on the main
// thread runs what was posted before the call (an action posted meanwhile waits for the next run).
// An action that throws is logged and the others still run.
class DeliveryQueue {
public:
    void Post(std::function<void()> action);
    std::size_t RunPending();
    std::size_t PendingCount() const;
    void Clear();

    // The process-wide queue HTTP results go to until the main loop installs its dispatcher; the
    // engine runs it every frame.
    static DeliveryQueue& Main();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
    bool runningNow_ = false;
};

} // namespace rr::platform
