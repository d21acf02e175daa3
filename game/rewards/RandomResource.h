#pragma once

#include "game/rewards/IntRange.h"
#include "game/rewards/RewardItem.h"

#include <vector>

namespace rr::game {

// A random roll: over one type, one amount drawn from `rewardsRange`; over several, a drawn count of
// single units spread over the types, at most `maxSameType` of each (a type listed twice is drawn
// twice as often).
class RandomResource final : public RewardItem {
public:
    std::vector<ResourceType> resourceTypes;
    IntRange rewardsRange;
    std::int32_t maxSameType = 3;

    RewardsMap GetRewards(platform::Random& random = platform::Random::Default()) const override;

    void DeclareFields(platform::FieldVisitor& f) {
        f("resourceTypes", resourceTypes);
        f("rewardsRange", rewardsRange);
        f("maxSameType", maxSameType);
    }
};

} // namespace rr::game
