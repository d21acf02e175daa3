/*
 * Pairs a vector of entries, which gives the insertion order, with a hash map from each key to its
 * position in that vector. Lookups go through the map and enumeration through the vector, so every
 * mutator has to keep the two in step. Changes are published once both are updated: first the
 * specific event, then the count if it changed. Removal is the costly operation, as later
 * positions must be renumbered.
 */
#pragma once

#include "platform/rx/IObservable.h"
#include "platform/rx/Unit.h"
#include "platform/rx/detail/LazyChannel.h"

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rr::platform::rx {

template <class K, class V>
struct DictionaryAddEvent {
    K key{};
    V value{};
};

template <class K, class V>
struct DictionaryRemoveEvent {
    // Key and value are moved out of the dictionary, so the event owns them and observers can no
    // longer look the key up unless it was added again.
    K key{};
    V value{};
};

template <class K, class V>
struct DictionaryReplaceEvent {
    K key{};
    V oldValue{};
    V newValue{};
};

// The read-only view of a ReactiveDictionary.
template <class K, class V>
class IReadOnlyReactiveDictionary {
public:
    virtual ~IReadOnlyReactiveDictionary() = default;
    // The number of entries, as an int.
    virtual int Count() const = 0;
    virtual bool ContainsKey(const K& key) const = 0;
    // The value under `key`, or null; the pointer is valid until the next change.
    virtual const V* Find(const K& key) const = 0;
    virtual Stream<DictionaryAddEvent<K, V>> ObserveAdd() = 0;
    virtual Stream<DictionaryRemoveEvent<K, V>> ObserveRemove() = 0;
    virtual Stream<DictionaryReplaceEvent<K, V>> ObserveReplace() = 0;
    virtual Stream<Unit> ObserveReset() = 0;
    virtual Stream<int> ObserveCountChanged() = 0;

protected:
    // Protected, so that a dictionary cannot be copied or assigned through the bare interface.
    IReadOnlyReactiveDictionary() = default;
    IReadOnlyReactiveDictionary(const IReadOnlyReactiveDictionary&) = default;
    IReadOnlyReactiveDictionary& operator=(const IReadOnlyReactiveDictionary&) = default;
};

// A dictionary that tells its observers about each change and enumerates in insertion order (a
// replaced value keeps its place; a removed key that is added again goes to the end). Saved
// records rely on that order. Observers are told after the dictionary has changed.
template <class K, class V>
class ReactiveDictionary final : public IReadOnlyReactiveDictionary<K, V> {
public:
    using Entry = std::pair<K, V>;

    ReactiveDictionary() = default;
    ~ReactiveDictionary() override = default;
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

    int Count() const override { return static_cast<int>(entries_.size()); }
    bool ContainsKey(const K& key) const override { return index_.count(key) != 0; }
    const V* Find(const K& key) const override {
        auto it = index_.find(key);
        // The pointer leads into the entry vector, which may reallocate on an add and shifts on a
        // removal.
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    // On a missing key `value` is left as it was.
    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (!found) return false;
        value = *found;
        return true;
    }
    // Throws std::out_of_range for a missing key.
    const V& At(const K& key) const {
        const V* found = Find(key);
        if (!found) throw std::out_of_range("ReactiveDictionary: key not found");
        return *found;
    }

    // Iteration follows the vector, not the hash map, and so gives insertion order. Adding or
    // removing during a walk can invalidate the iterators.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    // Throws std::invalid_argument when the key is already present.
    void Add(K key, V value) {
        // Checked up front because Append does not look for duplicates: it would add a second
        // entry that the index does not point to.
        if (ContainsKey(key)) throw std::invalid_argument("ReactiveDictionary: the key is already present");
        Append(std::move(key), std::move(value));
    }

    // Adds the key or replaces its value.
    void Set(const K& key, V value) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            Append(key, std::move(value));
            return;
        }
        // The value is swapped in place, so the entry keeps its position and the index needs no
        // update. Equal values are not filtered out: they are reported as a replacement too.
        auto& slot = entries_[it->second].second;
        V old = std::exchange(slot, std::move(value));
        if (replace_.Observed()) replace_.Publish({key, std::move(old), slot});
    }

    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        // Copied out because erasing from the index invalidates the iterator. From here on `key`
        // is not read again, so it may refer to a key stored in this dictionary.
        const std::size_t at = it->second;
        index_.erase(it);
        Entry removed = std::move(entries_[at]);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        // Entries behind the gap moved down by one, so their positions must follow. With A B C at
        // 0 1 2, removing B leaves A at 0 and lowers C from 2 to 1. This visits the whole index,
        // so the cost grows with the number of entries.
        for (auto& [k, i] : index_) {
            if (i > at) --i;
        }
        remove_.Publish({std::move(removed.first), std::move(removed.second)});
        count_.Publish(Count());
        return true;
    }

    void Clear() {
        // Read before the clear; an already empty dictionary still publishes a reset but no count.
        // Entries get no remove events of their own.
        const bool hadEntries = !entries_.empty();
        entries_.clear();
        index_.clear();
        reset_.Publish(Unit{});
        if (hadEntries) count_.Publish(0);
    }

    // Ends the streams only; the entries stay and can still be read.
    void Dispose() {
        add_.Complete();
        remove_.Complete();
        replace_.Complete();
        reset_.Complete();
        count_.Complete();
    }

    Stream<DictionaryAddEvent<K, V>> ObserveAdd() override { return add_.Observe(); }
    Stream<DictionaryRemoveEvent<K, V>> ObserveRemove() override { return remove_.Observe(); }
    Stream<DictionaryReplaceEvent<K, V>> ObserveReplace() override { return replace_.Observe(); }
    Stream<Unit> ObserveReset() override { return reset_.Observe(); }
    Stream<int> ObserveCountChanged() override { return count_.Observe(); }

private:
    // The caller must have made sure that the key is absent.
    void Append(K key, V value) {
        // The size before the append is the new entry's position: with 2 entries it is 2. The key
        // is copied here first, because the next line moves it away.
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
        if (add_.Observed()) add_.Publish({entries_.back().first, entries_.back().second});
        // Read after the add observers ran, so changes they made are counted.
        count_.Publish(Count());
    }

    // For each position i, index_ maps entries_[i].first to i, and both containers hold the same
    // number of keys.
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
    detail::LazyChannel<DictionaryAddEvent<K, V>> add_;
    detail::LazyChannel<DictionaryRemoveEvent<K, V>> remove_;
    detail::LazyChannel<DictionaryReplaceEvent<K, V>> replace_;
    detail::LazyChannel<Unit> reset_;
    detail::LazyChannel<int> count_;
};

} // namespace rr::platform::rx
