#pragma once

#include "framework/pools/ClassPool.h"

#include <memory>

namespace rr::framework {

class ClassPoolExtensions {
public:
    // Empties a pooled collection and returns it to the pool of its own type, the one that
    // ClassPool::Spawn of that collection type takes from.
    template <class Collection>
    static void DespawnCollection(std::shared_ptr<Collection> collection) {
        if (!collection) return;
        collection->clear();
        ClassPool::Despawn<Collection>(std::move(collection));
    }
};

} // namespace rr::framework
