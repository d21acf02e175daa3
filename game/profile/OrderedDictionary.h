#pragma once

#include "game/profile/RecordJson.h"

#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rr::game {

// A dictionary that enumerates in insertion order (a replaced value keeps its place). Saved records
// write their dictionaries in that order, so a record read and written again gives the same text.
// Lookups go through a hash index, so reading a record of many entries stays linear.
template <class K, class V>
class OrderedDictionary {
public:
    using Entry = std::pair<K, V>;

    int Count() const { return static_cast<int>(entries_.size()); }
    bool ContainsKey(const K& key) const { return index_.count(key) != 0; }

    // The value under `key`, or null; valid until the next change.
    const V* Find(const K& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* Find(const K& key) { return const_cast<V*>(static_cast<const OrderedDictionary&>(*this).Find(key)); }
    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (!found) return false;
        value = *found;
        return true;
    }

    // Adds the key or replaces its value. A float that cannot be saved (NaN, infinite) is refused
    // (logged) and the old value stays.
    void Set(const K& key, V value) {
        if constexpr (std::is_floating_point_v<V>) {
            if (!StorableFloat(static_cast<float>(value), "Dictionary value")) return;
        }
        if (V* found = Find(key)) {
            *found = std::move(value);
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }
    bool Remove(const K& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t at = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, i] : index_)
            if (i > at) --i;
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const OrderedDictionary& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
};

} // namespace rr::game
