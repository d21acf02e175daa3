#pragma once

#include "game/profile/ResourceData.h"
#include "platform/math/Random.h"

#include <cstdint>
#include <map>

namespace rr::game {

// Amounts by resource type; a missing type counts as 0.
using RewardsMap = std::map<ResourceType, std::int32_t>;

// Adds `amount` to the map's amount of `type`, saturating at the 32-bit range.
void AddReward(RewardsMap& map, ResourceType type, std::int32_t amount);

// One reward roll.
class RewardItem {
public:
    virtual ~RewardItem() = default;
    virtual RewardsMap GetRewards(platform::Random& random = platform::Random::Default()) const = 0;

protected:
    RewardItem() = default;
    RewardItem(const RewardItem&) = default;
    RewardItem& operator=(const RewardItem&) = default;
};

} // namespace rr::game
