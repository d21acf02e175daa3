#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/detail/Report.h"
#include "platform/rx/detail/SharedObservable.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace rr::platform::rx::detail {

// The subscriber list behind every source of the library. Delivery is synchronous, in subscription
// order, and allocates nothing. The list may change while it is being walked: a subscriber added
// during a delivery gets the next value, one removed during a delivery is skipped from then on (its
// own callback finishes first), and removed entries are compacted once the outermost walk ends. An
// exception thrown by a subscriber is logged and the walk goes on.
template <class T>
class SubjectCore : public SharedObservable<T> {
public:
    SubjectCore() = default;
    SubjectCore(const SubjectCore&) = delete;
    SubjectCore& operator=(const SubjectCore&) = delete;

    ~SubjectCore() override {
        // Drops the observers so that subscription handles that outlive this source do not keep
        // them (and whatever they hold) alive.
        for (auto& node : nodes_) {
            node->removed = true;
            auto observer = std::move(node->observer);
        }
    }

    void OnNext(const T& value) {
        if (stopped_) return;
        Deliver<false>([&](IObserver<T>& observer) { observer.OnNext(value); });
    }

    void OnError(std::exception_ptr error) {
        if (stopped_) return;
        stopped_ = true;
        error_ = error;
        Deliver<true>([&](IObserver<T>& observer) { observer.OnError(error); });
    }

    void OnCompleted() {
        if (stopped_) return;
        stopped_ = true;
        Deliver<true>([](IObserver<T>& observer) { observer.OnCompleted(); });
    }

    // Forgets every subscriber without notifying them (a world reset).
    void Clear() {
        for (auto& node : nodes_)
            node->removed = true;
        if (nodes_.empty()) return;
        dirty_ = true;
        if (depth_ == 0) Compact();
    }

    bool IsStopped() const { return stopped_; }
    bool HasObservers() const {
        return std::any_of(nodes_.begin(), nodes_.end(), [](const auto& node) { return !node->removed; });
    }

protected:
    // Subscribing changes the list, not the stream; cores are never created const.
    DisposablePtr SubscribeCore(ObserverPtr<T> observer) const override {
        auto& self = const_cast<SubjectCore&>(*this);
        if (stopped_) {
            self.Replay(*observer);
            return Disposable::Empty();
        }
        return self.Add(std::move(observer));
    }

    // Adds without the stopped check; for derived sources that replay first.
    DisposablePtr Add(ObserverPtr<T> observer) {
        auto node = std::make_shared<Node>();
        node->owner = std::static_pointer_cast<SubjectCore>(this->shared_from_this());
        node->observer = std::move(observer);
        nodes_.push_back(node);
        return node;
    }

    // Tells a late subscriber how the stream ended.
    void Replay(IObserver<T>& observer) {
        try {
            if (error_) {
                observer.OnError(error_);
            } else {
                observer.OnCompleted();
            }
        } catch (...) {
            LogCurrentException(kSubscriberContext);
        }
    }

private:
    struct Node final : IDisposable {
        std::weak_ptr<SubjectCore> owner;
        ObserverPtr<T> observer;
        bool removed = false;

        void Dispose() override {
            if (removed) return;
            if (auto core = owner.lock()) {
                core->Remove(*this);
            } else {
                removed = true;
                auto dropped = std::move(observer);
            }
        }
    };

    struct Walk {
        explicit Walk(SubjectCore& core) : core(core) { ++core.depth_; }
        ~Walk() {
            if (--core.depth_ == 0 && core.dirty_) core.Compact();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        SubjectCore& core;
    };

    // Hands `send` each observer subscribed when it starts (not those added meanwhile); `detach`
    // unsubscribes each one before its call, for the final notification.
    template <bool detach, class Send>
    void Deliver(Send send) {
        if (nodes_.empty()) return;
        auto keep = this->shared_from_this();
        Walk walk(*this);
        const std::size_t count = nodes_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Node& node = *nodes_[i];
            if (node.removed) continue;
            if constexpr (detach) {
                node.removed = true;
                dirty_ = true;
            }
            IObserver<T>* observer = node.observer.get();
            try {
                send(*observer);
            } catch (...) {
                LogCurrentException(kSubscriberContext);
            }
        }
    }

    void Remove(Node& node) {
        node.removed = true;
        if (depth_ > 0) {
            dirty_ = true;
            return;
        }
        auto it = std::find_if(nodes_.begin(), nodes_.end(), [&](const auto& n) { return n.get() == &node; });
        if (it == nodes_.end()) return;
        auto held = std::move(*it);
        nodes_.erase(it);
        // Released after the list is consistent again: the observer's destructor may call back here.
        auto observer = std::move(held->observer);
    }

    void Compact() {
        // Observers are released while the list counts as walked, so that a destructor disposing
        // another subscription of this list only marks it.
        ++depth_;
        while (dirty_) {
            dirty_ = false;
            for (std::size_t i = 0; i < nodes_.size(); ++i) {
                if (!nodes_[i]->removed) continue;
                auto observer = std::move(nodes_[i]->observer);
            }
        }
        --depth_;
        std::erase_if(nodes_, [](const auto& node) { return node->removed; });
    }

    std::vector<std::shared_ptr<Node>> nodes_;
    std::exception_ptr error_;
    int depth_ = 0;
    bool dirty_ = false;
    bool stopped_ = false;
};

} // namespace rr::platform::rx::detail
