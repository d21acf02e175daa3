/*
 * Rolls rewards and adds them up in a map by type. With a single entry in the type list the drawn
 * amount is paid as it is; with several, the drawn number is placed one unit at a time on randomly
 * picked types below their cap. The count is cut to what the caps can hold before any unit is
 * placed, so the placing loop can finish.
 */
#include "game/rewards/RandomResource.h"

#include "framework/logging/GameLog.h"

#include <algorithm>
#include <limits>

namespace rr::game {

void AddReward(RewardsMap& map, ResourceType type, std::int32_t amount) {
    auto& held = map[type];
    const std::int64_t sum = static_cast<std::int64_t>(held) + amount;
    held = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

RewardsMap RandomResource::GetRewards(platform::Random& random) const {
    RewardsMap rewards;
    // The cap does not apply here, and an amount below 1 is still stored.
    if (resourceTypes.size() == 1) {
        rewards[resourceTypes.front()] = rewardsRange.GetRandom(random);
        return rewards;
    }
    std::int32_t count = rewardsRange.GetRandom(random);
    if (count < 1) return rewards;
    if (resourceTypes.empty()) {
        framework::GameLog::LogError("REWARD TYPES IS EMPTY");
        return rewards;
    }

    // The cap is per type, so repeats must not count twice: Gold, Gold, Body with a cap of 3 hold
    // 6 units, not 9.
    std::vector<ResourceType> distinct = resourceTypes;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    const std::int64_t capacity =
        static_cast<std::int64_t>(distinct.size()) * std::max<std::int32_t>(maxSameType, 0);
    if (count > capacity) {
        // Drawing on would never place the rest.
        framework::GameLog::LogErrorFormat(
            "Reward roll: {0} units do not fit {1} types of at most {2} each; placing what fits", count,
            static_cast<std::int32_t>(distinct.size()), maxSameType);
        count = static_cast<std::int32_t>(capacity);
    }

    // A draw that lands on a full type is drawn again, which is a uniform draw over the entries whose
    // type still has room.
    std::vector<ResourceType> open;
    open.reserve(resourceTypes.size());
    for (std::int32_t unit = 0; unit < count; ++unit) {
        open.clear();
        for (const auto type : resourceTypes) {
            const auto held = rewards.find(type);
            if (held == rewards.end() || held->second < maxSameType) open.push_back(type);
        }
        // The list cannot be empty: count is at most the capacity, so some type is still below its
        // cap.
        const auto pick = random.NextUInt(static_cast<std::uint32_t>(open.size()));
        ++rewards[open[pick]];
    }
    return rewards;
}

} // namespace rr::game
