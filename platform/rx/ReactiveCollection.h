/*
 * Wraps a vector so that its changes can be followed as streams. Every mutator checks its index
 * first, then alters the vector, then publishes an event for that kind of change, and last the new
 * count if the size changed. Each kind has its own lazy channel, and Observed() is asked first
 * where building the event would copy an element. Code that only reads or subscribes can be given
 * the read-only interface.
 */
#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/Unit.h"
#include "platform/rx/detail/LazyChannel.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace rr::platform::rx {

template <class T>
struct CollectionAddEvent {
    // Where the element was inserted; elements from there on have moved up by one.
    int index = 0;
    T value{};
};

template <class T>
struct CollectionRemoveEvent {
    // The position before the removal; by delivery time another element may already be there.
    int index = 0;
    T value{};
};

template <class T>
struct CollectionReplaceEvent {
    int index = 0;
    T oldValue{};
    T newValue{};
};

template <class T>
struct CollectionMoveEvent {
    // Both positions are as passed to Move: oldIndex in the list before the move, newIndex in the
    // list after it.
    int oldIndex = 0;
    int newIndex = 0;
    T value{};
};

// The read-only view of a ReactiveCollection.
template <class T>
class IReadOnlyReactiveCollection {
public:
    virtual ~IReadOnlyReactiveCollection() = default;
    virtual int Count() const = 0;
    virtual const T& operator[](int index) const = 0;
    virtual Stream<CollectionAddEvent<T>> ObserveAdd() = 0;
    virtual Stream<CollectionRemoveEvent<T>> ObserveRemove() = 0;
    virtual Stream<CollectionReplaceEvent<T>> ObserveReplace() = 0;
    virtual Stream<CollectionMoveEvent<T>> ObserveMove() = 0;
    virtual Stream<Unit> ObserveReset() = 0;
    // The new count after every change that altered it.
    virtual Stream<int> ObserveCountChanged() = 0;

protected:
    // Protected, so that a collection cannot be copied or assigned through the bare interface.
    IReadOnlyReactiveCollection() = default;
    IReadOnlyReactiveCollection(const IReadOnlyReactiveCollection&) = default;
    IReadOnlyReactiveCollection& operator=(const IReadOnlyReactiveCollection&) = default;
};

// A list that tells its observers about each change. An index outside the list throws
// std::out_of_range and changes nothing. Observers are told after the list has changed. Dispose
// completes every change stream.
template <class T>
class ReactiveCollection final : public IReadOnlyReactiveCollection<T> {
public:
    ReactiveCollection() = default;
    // Initial items go straight into the vector and raise no add events.
    ReactiveCollection(std::initializer_list<T> items) : items_(items) {}
    explicit ReactiveCollection(std::vector<T> items) : items_(std::move(items)) {}
    ~ReactiveCollection() override = default;
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    int Count() const override { return static_cast<int>(items_.size()); }
    // The reference points into the vector, so a later change to the list may invalidate it.
    const T& operator[](int index) const override { return items_[Checked(index, Count())]; }
    // Changing the list while walking it, even from an observer called inside the loop, can
    // invalidate these iterators.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T>& Items() const { return items_; }

    void Add(T value) { Insert(Count(), std::move(value)); }

    void Insert(int index, T value) {
        // The limit is one past the usual one so that inserting at the end is allowed: with 3
        // items, index 3 appends and index 4 throws.
        const auto at = Checked(index, Count() + 1);
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(value));
        if (add_.Observed()) add_.Publish({index, items_[at]});
        // The count is read after the add observers ran, so it includes changes they made
        // themselves.
        count_.Publish(Count());
    }

    // Removes the first element equal to `value`; returns whether there was one.
    bool Remove(const T& value) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] == value) {
                // The loop must end here: the erase shifts the later elements, and `value` may
                // refer to an element of this very list.
                RemoveAt(static_cast<int>(i));
                return true;
            }
        }
        return false;
    }

    void RemoveAt(int index) {
        const auto at = Checked(index, Count());
        // Moved out before the erase so that the event can own the element. As no copy is made,
        // the publish below needs no Observed() check.
        T removed = std::move(items_[at]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        remove_.Publish({index, std::move(removed)});
        count_.Publish(Count());
    }

    // Replaces the element at `index`.
    void Set(int index, T value) {
        const auto at = Checked(index, Count());
        // No comparison is made: setting an equal value still reports a replacement. The count
        // stays the same and is not published.
        T old = std::exchange(items_[at], std::move(value));
        if (replace_.Observed()) replace_.Publish({index, std::move(old), items_[at]});
    }

    void Move(int oldIndex, int newIndex) {
        const auto from = Checked(oldIndex, Count());
        // newIndex is the final position, counted once the element has been taken out. Move(0, 2)
        // on A B C D erases A, leaving B C D, then inserts at 2 to give B C A D. The largest
        // newIndex, 3, then equals the shortened size and appends.
        const auto to = Checked(newIndex, Count());
        T value = std::move(items_[from]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(from));
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(to), std::move(value));
        if (move_.Observed()) move_.Publish({oldIndex, newIndex, items_[to]});
    }

    // Empties the list: one reset notification, and the count when it changed.
    void Clear() {
        // Read before the clear, as the size is 0 afterwards. Elements get no remove events, so an
        // observer that mirrors the list must handle the reset too.
        const bool hadItems = !items_.empty();
        items_.clear();
        reset_.Publish(Unit{});
        if (hadItems) count_.Publish(0);
    }

    // Only the streams end; the items stay and can still be read. The destructor does not call
    // this.
    void Dispose() {
        add_.Complete();
        remove_.Complete();
        replace_.Complete();
        move_.Complete();
        reset_.Complete();
        count_.Complete();
    }

    Stream<CollectionAddEvent<T>> ObserveAdd() override { return add_.Observe(); }
    Stream<CollectionRemoveEvent<T>> ObserveRemove() override { return remove_.Observe(); }
    Stream<CollectionReplaceEvent<T>> ObserveReplace() override { return replace_.Observe(); }
    Stream<CollectionMoveEvent<T>> ObserveMove() override { return move_.Observe(); }
    Stream<Unit> ObserveReset() override { return reset_.Observe(); }
    Stream<int> ObserveCountChanged() override { return count_.Observe(); }

private:
    // Accepts 0 up to limit - 1. It runs before any mutation, which is why a bad index leaves the
    // list unchanged.
    static std::size_t Checked(int index, int limit) {
        if (index < 0 || index >= limit) throw std::out_of_range("ReactiveCollection: index out of range");
        return static_cast<std::size_t>(index);
    }

    std::vector<T> items_;
    detail::LazyChannel<CollectionAddEvent<T>> add_;
    detail::LazyChannel<CollectionRemoveEvent<T>> remove_;
    detail::LazyChannel<CollectionReplaceEvent<T>> replace_;
    detail::LazyChannel<CollectionMoveEvent<T>> move_;
    detail::LazyChannel<Unit> reset_;
    detail::LazyChannel<int> count_;
};

} // namespace rr::platform::rx
