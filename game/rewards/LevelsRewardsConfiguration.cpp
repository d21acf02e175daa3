/*
 * Answers level-number queries from lists of authored options. The gold target comes from the
 * first option that covers the level, while rewards are summed over all that do. Level and
 * survivor rewards run the same summing code on separate lists.
 */
#include "game/rewards/LevelsRewardsConfiguration.h"

namespace rr::game {

std::int32_t LevelsRewardsConfiguration::GetLevelGoldTarget(std::int32_t levelNum) const {
    for (const auto& option : levelRewardsOptions)
        if (option.levelsRange.IsInRange(levelNum)) return option.GoldToCollect;
    return 1000;
}

RewardsMap LevelsRewardsConfiguration::GetLevelRewards(std::int32_t completedLevel,
                                                       platform::Random& random) const {
    return RewardsFrom(levelRewardsOptions, completedLevel, random);
}

RewardsMap LevelsRewardsConfiguration::GetSurvivorRewards(std::int32_t completedLevel,
                                                          platform::Random& random) const {
    return RewardsFrom(perSurvivorRewardsOptions, completedLevel, random);
}

RewardsMap LevelsRewardsConfiguration::RewardsFrom(const std::vector<LevelRewardsOption>& options,
                                                   std::int32_t levelNum, platform::Random& random) {
    RewardsMap sum;
    for (const auto& option : options) {
        // Overlapping options add up: with ranges 1 to 10 and 5 to 5, level 5 is paid from both.
        if (!option.levelsRange.IsInRange(levelNum)) continue;
        for (const auto& reward : option.rewards)
            for (const auto& [type, amount] : reward.GetRewards(random))
                AddReward(sum, type, amount);
    }
    return sum;
}

} // namespace rr::game
