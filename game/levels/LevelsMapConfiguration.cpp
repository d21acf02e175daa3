/*
 * Finds an episode through a lookup built on demand, and draws an endless level in steps: the
 * counter picks a rule, the rule names a pool, and a random source picks the level. Results point
 * into the episodes or the shared pools rather than to copies.
 */
#include "game/levels/LevelsMapConfiguration.h"

#include "framework/logging/GameLog.h"

namespace rr::game {

const ILevelsEpisodeData* LevelsMapConfiguration::GetEpisode(std::int32_t id) const {
    // The lookup stores pointers into `chapters` and is built once, so the list must not change
    // after the first call.
    if (!chaptersMap.built) {
        chaptersMap.built = true;
        chaptersMap.map.clear();
        for (const auto& episode : chapters)
            chaptersMap.map[episode.Id()] = &episode;
    }
    auto found = chaptersMap.map.find(id);
    if (found != chaptersMap.map.end()) return found->second;
    return chapters.empty() ? nullptr : &chapters.front();
}

const ILevelInfoData* LevelsMapConfiguration::GetRandomLevel(std::int32_t poolIndex) {
    if (!randomPoolConfig || randomPoolConfig->poolRules.empty()) {
        framework::GameLog::LogError("Levels map: no pool rules, no random level");
        return nullptr;
    }
    const auto& rules = randomPoolConfig->poolRules;
    // With 3 rules, index 7 gives rule 1 and index -1 gives (-1 + 3) % 3 = 2.
    const auto count = static_cast<std::int64_t>(rules.size());
    // A negative index (only from a damaged counter) wraps like a positive one instead of leaving
    // the list.
    const auto ruleIndex = static_cast<std::size_t>(((poolIndex % count) + count) % count);
    const PoolRuleModel& rule = rules[ruleIndex];
    auto& pools = randomPoolConfig->mainPool;
    // The bounds are tested first, so the pool is indexed only when `poolId` is valid.
    if (rule.poolId < 0 || static_cast<std::size_t>(rule.poolId) >= pools.size() ||
        pools[static_cast<std::size_t>(rule.poolId)].levels.empty()) {
        framework::GameLog::LogErrorFormat("Levels map: pool {0} of rule {1} has no levels", rule.poolId,
                                           static_cast<std::int64_t>(ruleIndex));
        return nullptr;
    }
    auto& levels = pools[static_cast<std::size_t>(rule.poolId)].levels;
    platform::Random& source = random ? *random : platform::Random::Default();
    LevelInfoModel& level =
        levels[static_cast<std::size_t>(source.Range(0, static_cast<int>(levels.size())))];
    // The variant stays on the shared pool entry: it is what Scene reports from now on.
    if (abTestGroupId >= 0 && static_cast<std::size_t>(abTestGroupId) < level.scenes.size())
        level.scene = level.scenes[static_cast<std::size_t>(abTestGroupId)];
    return &level;
}

} // namespace rr::game
