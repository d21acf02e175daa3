#include "platform/rx/MessageBroker.h"

#include "platform/rx/Scheduler.h"

#include <atomic>

namespace rr::platform::rx {

MessageBroker& MessageBroker::Default() {
    static MessageBroker broker;
    // Arms the reset hook that clears the bus with the world.
    Scheduler::EnsureEngineHooks();
    return broker;
}

std::size_t MessageBroker::NextTypeId() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1);
}

void MessageBroker::Clear() {
    for (auto& channel : channels_) {
        if (channel.core) channel.clear(channel.core.get());
    }
}

} // namespace rr::platform::rx
