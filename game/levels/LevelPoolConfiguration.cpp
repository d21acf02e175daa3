/*
 * Normalises authored pool data; the rules are updated before the early return, so they learn of a
 * count of 0 too.
 */
#include "game/levels/LevelPoolConfiguration.h"

namespace rr::game {

void LevelPoolConfiguration::OnValidate() {
    for (auto& rule : poolRules)
        rule.SetAvaliablePools(static_cast<std::int32_t>(mainPool.size()));
    if (mainPool.empty()) return;
    for (auto& pool : mainPool)
        for (auto& level : pool.levels) {
            level.id = kPoolLevelId;
            level.title = kPoolLevelTitle;
        }
}

} // namespace rr::game
