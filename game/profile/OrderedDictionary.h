#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace rr::game {

// A small dictionary that enumerates in insertion order (a replaced value keeps its place). Saved
// records write their dictionaries in that order, so a record read and written again gives the
// same text.
template <class K, class V>
class OrderedDictionary {
public:
    using Entry = std::pair<K, V>;

    int Count() const { return static_cast<int>(entries_.size()); }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }

    // The value under `key`, or null; valid until the next change.
    const V* Find(const K& key) const {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    V* Find(const K& key) { return const_cast<V*>(static_cast<const OrderedDictionary&>(*this).Find(key)); }
    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (!found) return false;
        value = *found;
        return true;
    }

    // Adds the key or replaces its value.
    void Set(const K& key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
            return;
        }
        entries_.emplace_back(key, std::move(value));
    }
    bool Remove(const K& key) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    void Clear() { entries_.clear(); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const OrderedDictionary&) const = default;

private:
    std::vector<Entry> entries_;
};

} // namespace rr::game
