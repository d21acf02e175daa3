/*
 * Keeps one shared list per item type, to which items are added and from which they are looked up
 * by id or by name hash.
 */
#pragma once

#include "game/utils/AutoHashID.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::game {

class IUniq {
public:
    virtual ~IUniq() = default;
    virtual std::int32_t ID() const = 0;
};

// A process-wide registry of items per type, found by id.
template <class T>
class UniqProvider {
public:
    static std::vector<std::shared_ptr<T>>& collection() {
        static std::vector<std::shared_ptr<T>> items;
        return items;
    }

    static void Add(std::shared_ptr<T> item) { collection().push_back(std::move(item)); }
    // Matches by pointer, not by id, and takes out one entry. An unknown item is ignored.
    static void Remove(const std::shared_ptr<T>& item) {
        auto& items = collection();
        auto found = std::find(items.begin(), items.end(), item);
        if (found != items.end()) items.erase(found);
    }
    // The result refers to an element of the list, so copy it if it must outlast a later Add or
    // Remove.
    static const std::shared_ptr<T>& Get(std::int32_t id) {
        auto& items = collection();
        // Empty entries go first, because the loop calls ID on each item. When ids repeat, the
        // earliest added wins.
        std::erase(items, nullptr);
        for (const auto& item : items)
            if (item->ID() == id) return item;
        throw std::out_of_range("UniqProvider: no item with id " + std::to_string(id));
    }
    static const std::shared_ptr<T>& Get(const IAutoHashID& hash) { return Get(hash.ID()); }
};

} // namespace rr::game
