/*
 * Builds a levels map in memory from a short list of episode ids and level ids, so tests need no
 * asset files. Titles and scene names are derived from the ids, and the pool part is the same for
 * each map.
 */
#pragma once

#include "game/levels/LevelsMapConfiguration.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace rr::game::test {

// levelIds does not own its numbers: the array behind a braced list is usually a temporary. Use a
// spec within the call it is written in and do not store it.
struct EpisodeSpec {
    std::int32_t id;
    std::initializer_list<std::int32_t> levelIds;
    bool forceLocked = false;
};

// A levels map of the given episodes (level scenes "Level_<id>") and one pool rule over one pool of
// two levels with two scene variants each.
inline std::shared_ptr<LevelsMapConfiguration> MakeLevelsMap(std::initializer_list<EpisodeSpec> episodes) {
    auto map = std::make_shared<LevelsMapConfiguration>();
    for (const EpisodeSpec& spec : episodes) {
        LevelEpisodeModel episode;
        episode.chapterInfo.id = spec.id;
        episode.chapterInfo.isForceLocked = spec.forceLocked;
        for (std::int32_t levelId : spec.levelIds) {
            LevelInfoModel level;
            level.chapterId = spec.id;
            level.id = levelId;
            level.title = "Level " + std::to_string(levelId);
            level.scene = "Level_" + std::to_string(levelId);
            episode.chapterInfo.levels.push_back(level);
        }
        // Copies the episode, so its levels have to be filled in before this line.
        map->chapters.push_back(episode);
    }
    auto pools = std::make_shared<LevelPoolConfiguration>();
    LevelPoolHolder holder;
    for (const char* scene : {"Pool_A", "Pool_B"}) {
        LevelInfoModel level;
        // Both pool levels share this id, so only their scenes tell them apart: "Pool_A" has the
        // variants "Pool_A_0" and "Pool_A_1".
        level.id = -1;
        level.title = "RandomLevel";
        level.scene = scene;
        level.scenes = {std::string(scene) + "_0", std::string(scene) + "_1"};
        holder.levels.push_back(level);
    }
    pools->mainPool.push_back(holder);
    pools->poolRules.push_back(PoolRuleModel{});
    map->randomPoolConfig = pools;
    return map;
}

} // namespace rr::game::test
