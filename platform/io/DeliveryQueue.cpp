/*
 * Collects actions under a mutex and runs them in batches, in posting order. RunPending swaps the
 * pending list into running_ and works from there.
 */
#include "platform/io/DeliveryQueue.h"

#include "platform/core/Log.h"

#include <exception>

namespace rr::platform {

void DeliveryQueue::Post(std::function<void()> action) {
    // Calling an empty std::function would throw, so it is dropped here.
    if (!action) return;
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
}

std::size_t DeliveryQueue::RunPending() {
    if (runningNow_) return 0; // an action that runs the queue again waits for the next run
    runningNow_ = true;
    {
        std::lock_guard lock(mutex_);
        // The lock covers only the swap, so actions can call Post without deadlock. If one of
        // three actions posts a fourth, this run returns 3 and PendingCount is 1.
        running_.swap(pending_);
    }
    const std::size_t count = running_.size();
    for (auto& action : running_) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Exception(e, "DeliveryQueue");
        } catch (...) {
            Log::Exception("unknown exception", "DeliveryQueue");
        }
    }
    running_.clear();
    runningNow_ = false;
    return count;
}

std::size_t DeliveryQueue::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

DeliveryQueue& DeliveryQueue::Main() {
    static DeliveryQueue queue;
    return queue;
}

void DeliveryQueue::Clear() {
    std::lock_guard lock(mutex_);
    // A batch already swapped into running_ still finishes.
    pending_.clear();
}

} // namespace rr::platform
