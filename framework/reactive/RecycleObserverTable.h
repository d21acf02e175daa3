#pragma once

#include "framework/lifetime/DisposableAction.h"
#include "platform/rx/IObserver.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace rr::framework {

// The observers of one recycled cell with the handle of each one's subscription, keyed by observer
// identity. Visiting order is slot order: entries are appended, and a new entry takes the slot of the
// most recently removed one. ClearMadeBefore() restarts the order and keeps the storage.
template <class T>
class RecycleObserverTable {
public:
    struct Entry {
        platform::rx::ObserverPtr<T> observer; // empty while the slot is free
        std::shared_ptr<DisposableAction> handle;
        std::uint64_t serial = 0; // when the entry was made; walks skip entries made after they began
        int nextFree = -1;
    };

    // Adds the observer, or gives its existing entry (and place) the new handle. Either way the
    // entry counts as made now.
    void Set(platform::rx::ObserverPtr<T> observer, std::shared_ptr<DisposableAction> handle) {
        if (const int index = Find(observer.get()); index >= 0) {
            entries_[index].handle = std::move(handle);
            entries_[index].serial = nextSerial_++;
            return;
        }
        int index;
        if (freeList_ >= 0) {
            index = freeList_;
            freeList_ = entries_[index].nextFree;
        } else {
            index = static_cast<int>(entries_.size());
            entries_.emplace_back();
        }
        Entry& entry = entries_[index];
        entry.observer = std::move(observer);
        entry.handle = std::move(handle);
        entry.serial = nextSerial_++;
        entry.nextFree = -1;
        ++count_;
    }

    bool Remove(const platform::rx::IObserver<T>* observer) {
        const int index = Find(observer);
        if (index < 0) return false;
        Entry& entry = entries_[index];
        entry.observer.reset();
        entry.handle.reset();
        entry.nextFree = freeList_;
        freeList_ = index;
        --count_;
        return true;
    }

    // What the next entry made will be stamped with.
    std::uint64_t NextSerial() const { return nextSerial_; }

    // Drops every entry made before `serial` and restarts the order with the rest, in slot order.
    void ClearMadeBefore(std::uint64_t serial) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].observer || entries_[i].serial < serial) continue;
            if (kept != i) entries_[kept] = std::move(entries_[i]);
            entries_[kept].nextFree = -1;
            ++kept;
        }
        entries_.resize(kept);
        freeList_ = -1;
        count_ = static_cast<int>(kept);
    }

    int Count() const { return count_; }

    // Calls `f(observer, handle)` for every entry in slot order. The table may change under the walk:
    // an entry removed before it is reached is skipped, an entry made during the walk is not visited.
    template <class F>
    void Walk(F&& f) {
        const std::uint64_t begun = nextSerial_;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].observer || entries_[i].serial >= begun) continue;
            // Copies, so the callee may remove the entry or grow the table.
            auto observer = entries_[i].observer;
            auto handle = entries_[i].handle;
            f(*observer, handle);
        }
    }

private:
    int Find(const platform::rx::IObserver<T>* observer) const {
        if (!observer) return -1;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].observer.get() == observer) return static_cast<int>(i);
        }
        return -1;
    }

    std::vector<Entry> entries_;
    int freeList_ = -1;
    int count_ = 0;
    std::uint64_t nextSerial_ = 0;
};

} // namespace rr::framework
