/*
 * Checks how a levels map finds episodes and draws pool levels. Each test builds a small map from
 * pairs of episode id and level ids, edits its chapters or pool config in place and reads the
 * answers back. A map made with Instantiate points at the same pool config as its source but has
 * its own chapters, so a draw through one map can leave a mark that the other sees.
 */
#include "game/levels/LevelsMapConfiguration.h"
#include "platform/core/Instantiate.h"
#include "tests/game/progress/LevelsFixture.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::game {
namespace {

class LevelsMapTest : public rr::test::EngineFixture {};

TEST_F(LevelsMapTest, EpisodeLookupLaterDuplicateWinsUnknownIdGivesTheFirst) {
    auto map = test::MakeLevelsMap({{3, {1}}, {7, {2}}, {7, {3}}});
    ASSERT_EQ(map->Episodes().size(), 3u);
    // With ids 3, 7, 7 the match at index 2 replaces the one at index 1. Ids 0 and 99 match
    // nothing and fall back to index 0, while a map without chapters has no fallback and gives
    // null.
    EXPECT_EQ(map->GetEpisode(7), &map->chapters[2]);
    EXPECT_EQ(map->GetEpisode(0), &map->chapters[0]);
    EXPECT_EQ(map->GetEpisode(99), &map->chapters[0]);
    EXPECT_EQ(LevelsMapConfiguration{}.GetEpisode(0), nullptr);
}

TEST_F(LevelsMapTest, PoolRulesAreWalkedByTheCompletedCount) {
    auto map = test::MakeLevelsMap({{0, {1}}});
    auto& pools = *map->randomPoolConfig;
    pools.mainPool.clear();
    pools.poolRules.clear();
    for (const char* scene : {"R0", "R1", "R2"}) {
        LevelPoolHolder holder;
        holder.levels.emplace_back();
        holder.levels.back().scene = scene;
        pools.poolRules.push_back(PoolRuleModel{});
        // Read before the push, so it equals the index the holder is about to get: rule 0 points
        // at pool 0, rule 1 at pool 1.
        pools.poolRules.back().poolId = static_cast<std::int32_t>(pools.mainPool.size());
        pools.mainPool.push_back(holder);
    }
    // Three rules repeat: count 3 is back at R0 and count 4 at R1.
    const char* expected[] = {"R0", "R1", "R2", "R0", "R1"};
    for (std::int32_t count = 0; count < 5; ++count) {
        const ILevelInfoData* level = map->GetRandomLevel(count);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Scene(), expected[count]) << count;
    }
    // In C++ -1 % 3 is -1, which would index before the first rule; the expected scene is the one
    // at index 2.
    EXPECT_EQ(map->GetRandomLevel(-1)->Scene(), "R2") << "a damaged negative count stays inside the rules";
}

TEST_F(LevelsMapTest, GroupIdPicksASceneVariantThatStaysOnTheSharedPoolEntry) {
    auto map = test::MakeLevelsMap({{0, {1}}});
    auto copy = platform::Instantiate(map);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->randomPoolConfig, map->randomPoolConfig);
    auto& pool = map->randomPoolConfig->mainPool[0].levels;
    // One entry left means the draw has a single possible result.
    pool.resize(1);

    for (std::int32_t group : {2, -1}) {
        copy->SetUpGroupId(group);
        EXPECT_EQ(copy->GetRandomLevel(0)->Scene(), "Pool_A") << group;
    }
    copy->SetUpGroupId(1);
    const ILevelInfoData* drawn = copy->GetRandomLevel(0);
    EXPECT_EQ(drawn->Scene(), "Pool_A_1");
    EXPECT_EQ(drawn, &pool[0]);
    // Group 5 does not replace the scene, because the copy's draw already left its variant on the
    // shared entry.
    map->SetUpGroupId(5);
    EXPECT_EQ(map->GetRandomLevel(0)->Scene(), "Pool_A_1") << "an earlier draw's variant is kept";
    EXPECT_EQ(copy->GetEpisode(0), &copy->chapters[0]) << "the copy looks up its own episodes";
}

TEST_F(LevelsMapTest, PoolsThatCannotGiveALevelAreLoggedAndGiveNull) {
    auto map = test::MakeLevelsMap({{0, {1}}});
    // Three failures in turn: a rule naming pool 4, no rules, no config. Each logs one error,
    // hence the count of 3.
    map->randomPoolConfig->poolRules[0].poolId = 4;
    EXPECT_EQ(map->GetRandomLevel(0), nullptr);
    map->randomPoolConfig->poolRules.clear();
    EXPECT_EQ(map->GetRandomLevel(0), nullptr);
    map->randomPoolConfig.reset();
    EXPECT_EQ(map->GetRandomLevel(0), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 3u);
}

TEST_F(LevelsMapTest, ValidationMarksEveryPoolLevelAndTellsRulesThePoolCount) {
    LevelPoolConfiguration pools;
    pools.mainPool.resize(2);
    pools.mainPool[1].levels.resize(2);
    pools.mainPool[1].levels[0].id = 12;
    pools.mainPool[1].levels[1].title = "Typed in";
    pools.poolRules.resize(2);
    pools.OnValidate();
    for (const auto& level : pools.mainPool[1].levels) {
        EXPECT_EQ(level.id, -1);
        EXPECT_EQ(level.title, "RandomLevel");
    }
    EXPECT_EQ(pools.poolRules[1].avaliablePools, 2);
    // The values a rule may take are the pool indexes, so two pools give 0 and 1.
    EXPECT_EQ(pools.poolRules[1].ValueRulesCount(), (std::vector<std::int32_t>{0, 1}));
}

} // namespace
} // namespace rr::game
