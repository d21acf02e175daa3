#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/detail/SubjectCore.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace rr::platform::rx {

// The message bus: Publish<T> delivers a record to every Receive<T>() subscriber, keyed by the exact
// record type, synchronously and in subscription order. Publishing from inside a delivery and
// disposing a subscription from inside its own callback are both safe (the callback finishes, later
// deliveries skip it). Main thread only. Publishing to N subscribers allocates nothing.
class MessageBroker {
public:
    // The global bus; Scheduler::Reset (run by Engine::Reset) clears it.
    static MessageBroker& Default();

    MessageBroker() = default;
    MessageBroker(const MessageBroker&) = delete;
    MessageBroker& operator=(const MessageBroker&) = delete;

    template <class T>
    void Publish(const T& message) {
        using Key = std::remove_cvref_t<T>;
        const std::size_t id = TypeId<Key>();
        if (id >= channels_.size() || !channels_[id].core) return;
        static_cast<detail::SubjectCore<Key>*>(channels_[id].core.get())->OnNext(message);
    }

    template <class T>
    Stream<T> Receive() {
        static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "Receive a plain record type");
        const std::size_t id = TypeId<T>();
        if (id >= channels_.size()) channels_.resize(id + 1);
        auto& channel = channels_[id];
        if (!channel.core) {
            channel.core = std::make_shared<detail::SubjectCore<T>>();
            channel.clear = [](void* core) { static_cast<detail::SubjectCore<T>*>(core)->Clear(); };
        }
        return Stream<T>(std::static_pointer_cast<detail::SubjectCore<T>>(channel.core));
    }

    // Forgets every subscription without notifying it. Streams handed out earlier stay valid.
    void Clear();

private:
    static std::size_t NextTypeId();
    template <class T>
    static std::size_t TypeId() {
        static const std::size_t id = NextTypeId();
        return id;
    }

    // One channel per record type that has been received, indexed by TypeId: the SubjectCore of
    // that type, held type-erased.
    struct Channel {
        std::shared_ptr<void> core;
        void (*clear)(void*) = nullptr;
    };
    std::vector<Channel> channels_;
};

} // namespace rr::platform::rx
