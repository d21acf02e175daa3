#pragma once

#include "platform/core/ExceptionGuard.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace rr::platform {

// A list of callbacks that a widget invokes (a button's onClick, a slider's onValueChanged).
// AddListener returns an id for RemoveListener. Listeners added while the list is being invoked run
// from the next Invoke; listeners removed while it is being invoked are skipped from then on. A
// listener that throws is logged and the others still run. Invoking allocates nothing.
template <class... Args>
class ListenerList {
public:
    using ListenerId = std::uint64_t;
    using Callback = std::function<void(Args...)>;

    explicit ListenerList(std::string_view context = "listener") : context_(context) {}
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    ListenerId AddListener(Callback callback) {
        if (!callback) return 0;
        ListenerId id = ++lastId_;
        entries_.push_back(Entry{id, std::make_shared<Callback>(std::move(callback)), false});
        return id;
    }

    // False when no listener has that id.
    bool RemoveListener(ListenerId id) {
        for (auto& e : entries_) {
            if (e.id == id && !e.removed) {
                e.removed = true;
                if (depth_ == 0) Compact();
                return true;
            }
        }
        return false;
    }

    void RemoveAllListeners() {
        for (auto& e : entries_)
            e.removed = true;
        if (depth_ == 0) Compact();
    }

    void Invoke(Args... args) {
        ++invokeCount_;
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].removed) continue;
            // Held by a second owner: a listener may add listeners (the list may grow) while it runs.
            std::shared_ptr<Callback> callback = entries_[i].callback;
            Guarded(context_, [&] { (*callback)(args...); });
        }
        if (--depth_ == 0) Compact();
    }

    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const auto& e : entries_)
            n += e.removed ? 0 : 1;
        return n;
    }
    // Times Invoke ran.
    std::int64_t invokeCount() const { return invokeCount_; }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Callback> callback;
        bool removed;
    };

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::string_view context_;
    std::vector<Entry> entries_;
    ListenerId lastId_ = 0;
    int depth_ = 0;
    std::int64_t invokeCount_ = 0;
};

} // namespace rr::platform
