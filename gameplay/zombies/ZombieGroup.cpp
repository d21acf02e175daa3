/*
 * Rebuilds the list of direct child objects at start; children added or removed later are not
 * tracked.
 */
#include "gameplay/zombies/ZombieGroup.h"

#include "platform/core/Transform.h"

namespace rr::gameplay {

void ZombieGroup::Start() {
    auto& self = transform();
    zombie.clear();
    zombie.reserve(self.childCount());
    for (std::size_t i = 0; i < self.childCount(); ++i)
        zombie.emplace_back(&self.ChildAt(i).gameObject());
}

} // namespace rr::gameplay
