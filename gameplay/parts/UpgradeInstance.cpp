/*
 * Returns the listed views to the object pool, then empties the list so that a second release
 * finds nothing to return.
 */
#include "gameplay/parts/UpgradeInstance.h"

#include "framework/pools/ObjectPool.h"

namespace rr::gameplay {

void UpgradeInstance::Release() {
    for (const auto& object : objects)
        framework::ObjectPool::Despawn(object);
    objects.clear();
}

} // namespace rr::gameplay
