#pragma once

#include "framework/pools/ClassPool.h"
#include "framework/pools/ClassPoolExtensions.h"

#include <ranges>
#include <vector>

namespace rr::framework {

class CollectionExtension {
public:
    // Collects the matching elements first and only then hands each to `removeAction`, so the action
    // may remove them from `source`. The scratch list comes from the class pool.
    template <class Source, class Filter, class RemoveAction>
    static void RemoveItems(Source& source, Filter&& filter, RemoveAction&& removeAction) {
        using T = std::ranges::range_value_t<Source>;
        auto matched = ClassPool::Spawn<std::vector<T>>();
        for (const auto& item : source) {
            if (filter(item)) matched->push_back(item);
        }
        for (auto& item : *matched)
            removeAction(item);
        ClassPoolExtensions::DespawnCollection(std::move(matched));
    }
};

} // namespace rr::framework
