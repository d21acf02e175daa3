#pragma once

#include "game/rewards/IntRange.h"
#include "game/rewards/RandomResource.h"

#include <cstdint>
#include <vector>

namespace rr::game {

// The rolls and the gold target of a range of level numbers.
struct LevelRewardsOption {
    IntRange levelsRange;
    std::vector<RandomResource> rewards;
    std::int32_t GoldToCollect = 1000;

    void DeclareFields(platform::FieldVisitor& f) {
        f("levelsRange", levelsRange);
        f("rewards", rewards);
        f("GoldToCollect", GoldToCollect);
    }
};

} // namespace rr::game
