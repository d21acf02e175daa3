/*
 * Checks how reward settings become amounts for a level. The configuration picks the options whose
 * level range covers the level and adds up their rolls; a roll draws a count from its range and
 * spreads it over its resource types under a per-type limit. Most tests use a range with equal
 * ends, which fixes the count and leaves just the spread to chance, and seeded generators keep
 * that repeatable. The last test loads the same settings from JSON.
 */
#include "game/rewards/LevelsRewardsConfiguration.h"

#include "game/rewards/FloatRange.h"
#include "platform/core/Resources.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace rr::game {
namespace {

using platform::LogLevel;
using platform::Random;
using RT = ResourceType;

// Passing the same value for from and to fixes the count. The default limit of 3 matches what the
// model uses when JSON leaves the field out, as the last test shows.
RandomResource Roll(std::vector<RT> types, std::int32_t from, std::int32_t to, std::int32_t maxSameType = 3) {
    RandomResource roll;
    roll.resourceTypes = std::move(types);
    roll.rewardsRange = {from, to};
    roll.maxSameType = maxSameType;
    return roll;
}

LevelRewardsOption Option(std::int32_t from, std::int32_t to, std::vector<RandomResource> rewards,
                          std::int32_t gold = 1000) {
    LevelRewardsOption option;
    option.levelsRange = {from, to};
    option.rewards = std::move(rewards);
    option.GoldToCollect = gold;
    return option;
}

// The split between types is random, but the sum over them is not, so tests with several types can
// compare this instead.
std::int32_t Total(const RewardsMap& map) {
    std::int32_t sum = 0;
    for (const auto& [type, amount] : map)
        sum += amount;
    return sum;
}

class LevelsRewardsTest : public test::EngineFixture {};

TEST_F(LevelsRewardsTest, OptionsCoveringTheLevelAddUpAndTheFirstGivesTheGoldTarget) {
    LevelsRewardsConfiguration config;
    // The options overlap on levels 3 to 5. There the Gold rolls add up, 50 + 20 = 70, but the
    // gold target is not summed: it stays at the 700 of the first match.
    config.levelRewardsOptions = {Option(1, 5, {Roll({RT::Gold}, 50, 50), Roll({RT::Engine}, 2, 2)}, 700),
                                  Option(3, 10, {Roll({RT::Gold}, 20, 20)}, 900)};
    config.perSurvivorRewardsOptions = {Option(1, 1, {Roll({RT::Nitro}, 1, 1)})};
    Random random(7);

    struct Case {
        std::int32_t level;
        RewardsMap rewards;
        std::int32_t gold;
    };
    // Both ends of a range belong to it, hence the rows for 1, 3, 5 and 10. Levels 0 and 11 lie
    // outside both options and get an empty map and a target of 1000, which differs from 700 and
    // 900 and so shows that no option was used.
    const std::vector<Case> cases = {
        {1, {{RT::Gold, 50}, {RT::Engine, 2}}, 700},
        {3, {{RT::Gold, 70}, {RT::Engine, 2}}, 700},
        {5, {{RT::Gold, 70}, {RT::Engine, 2}}, 700},
        {6, {{RT::Gold, 20}}, 900},
        {10, {{RT::Gold, 20}}, 900},
        {11, {}, 1000},
        {0, {}, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(config.GetLevelRewards(c.level, random), c.rewards);
        EXPECT_EQ(config.GetLevelGoldTarget(c.level), c.gold);
    }
    // Survivor rewards come from their own list, which covers level 1 alone, although the level
    // options above also cover level 2.
    EXPECT_EQ(config.GetSurvivorRewards(1, random), (RewardsMap{{RT::Nitro, 1}}));
    EXPECT_TRUE(config.GetSurvivorRewards(2, random).empty());
}

TEST_F(LevelsRewardsTest, RollsFollowTheirTypesAndRange) {
    struct Case {
        const char* name;
        RandomResource roll;
        RewardsMap expected;
    };
    // A single type takes the whole count, so 50 passes even with a limit of 0, and a count of 0
    // still leaves a key with amount 0. With several types a count of 0 or less places no unit, so
    // the map has no keys at all.
    const std::vector<Case> cases = {
        {"one type, whatever maxSameType", Roll({RT::Gold}, 50, 50, 0), {{RT::Gold, 50}}},
        {"one type, range 0", Roll({RT::Wheels}, 0, 0), {{RT::Wheels, 0}}},
        {"several types, count 0", Roll({RT::Engine, RT::Body}, 0, 0), {}},
        {"several types, negative count", Roll({RT::Engine, RT::Body}, -3, -1), {}},
        {"no types, count 0", Roll({}, 0, 0), {}},
    };
    Random random(3);
    for (const auto& c : cases)
        EXPECT_EQ(c.roll.GetRewards(random), c.expected) << c.name;
    // None of these rolls is a mistake, including the one without types, because a count of 0
    // needs no type.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(LevelsRewardsTest, UnitsSpreadOverTypesAtMostMaxSameTypeEach) {
    // Four units over two types with at most 3 each can split just as 3 + 1, 2 + 2 or 1 + 3.
    const auto roll = Roll({RT::Engine, RT::Body}, 4, 4, 3);
    bool sawThreeOne = false;
    bool sawTwoTwo = false;
    // One seed shows one split; 200 of them are enough to see both the uneven and the even one.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Random random(seed);
        const auto rewards = roll.GetRewards(random);
        ASSERT_EQ(Total(rewards), 4);
        for (const auto& [type, amount] : rewards) {
            EXPECT_TRUE(type == RT::Engine || type == RT::Body);
            EXPECT_LE(amount, 3);
        }
        // A type that drew nothing has no key, so at() must not be called without the count.
        const auto engine = rewards.count(RT::Engine) ? rewards.at(RT::Engine) : 0;
        sawThreeOne |= engine == 3 || engine == 1;
        sawTwoTwo |= engine == 2;
    }
    EXPECT_TRUE(sawThreeOne);
    EXPECT_TRUE(sawTwoTwo);

    // The same seed rolls the same.
    Random a(42);
    Random b(42);
    // Four types with room for 3 each hold 12 units, so a count of up to 9 can be placed in full.
    const auto many = Roll({RT::Engine, RT::Body, RT::Weapon, RT::Wheels}, 1, 9, 3);
    // Repeated rolls also check that both generators stay in step after the first result.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(many.GetRewards(a), many.GetRewards(b));
}

TEST_F(LevelsRewardsTest, ACountThatCannotBePlacedPlacesWhatFitsAndLogs) {
    struct Case {
        const char* name;
        RandomResource roll;
        RewardsMap expected;
    };
    // The room is the number of distinct types times the limit. Two types of 3 hold 6 of the 10
    // units, and Gold listed twice is still one type that holds 2 of 5. A limit of 0 or less
    // leaves no room.
    const std::vector<Case> cases = {
        {"two types of three", Roll({RT::Engine, RT::Body}, 10, 10, 3), {{RT::Engine, 3}, {RT::Body, 3}}},
        {"a type listed twice counts once", Roll({RT::Gold, RT::Gold}, 5, 5, 2), {{RT::Gold, 2}}},
        {"maxSameType 0", Roll({RT::Engine, RT::Body}, 2, 2, 0), {}},
        {"maxSameType negative", Roll({RT::Engine, RT::Body}, 2, 2, -4), {}},
    };
    Random random(11);
    for (const auto& c : cases) {
        // Cleared for each row so that the count below proves one error line per roll, not one per
        // unit left over.
        log.Clear();
        EXPECT_EQ(c.roll.GetRewards(random), c.expected) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.name;
    }
}

TEST_F(LevelsRewardsTest, ARollThatNeedsATypeWithoutTypesLogs) {
    Random random(1);
    // Unlike a count of 0, three units need a type to go to; the result is empty and the reason is
    // logged.
    EXPECT_TRUE(Roll({}, 3, 3).GetRewards(random).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "REWARD TYPES IS EMPTY"));
}

TEST_F(LevelsRewardsTest, RangesDrawWithinBothEnds) {
    Random random(5);
    // The width of this range does not fit in 32 bits. Any result is valid, so the draw just has
    // to complete.
    const IntRange full{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    // Ends in the wrong order still describe the values 4 to 9.
    const IntRange swapped{9, 4};
    // Whole numbers are cut toward zero, so the possible results run from -2 to 3, not from -3 to
    // 4.
    const FloatRange cut{-2.7f, 3.9f};
    const FloatRange nan{std::numeric_limits<float>::quiet_NaN(), 0.0f};
    for (int i = 0; i < 200; ++i) {
        (void)full.GetRandom(random);
        const auto s = swapped.GetRandom(random);
        EXPECT_TRUE(s >= 4 && s <= 9);
        const auto c = cut.GetRandomInt(random);
        EXPECT_TRUE(c >= -2 && c <= 3);
        EXPECT_EQ(nan.GetRandomInt(random), 0);
        const auto f = cut.GetRandom(random);
        EXPECT_TRUE(cut.IsInRange(f));
    }
    EXPECT_TRUE((IntRange{1, 3}.IsInRange(1)) && (IntRange{1, 3}.IsInRange(3)));
    EXPECT_FALSE((IntRange{1, 3}.IsInRange(4)));
}

TEST_F(LevelsRewardsTest, AuthoredOptionsLoadFromJson) {
    // Resource types are stored as numbers; 5 loads as Gold, as the expected rewards below show.
    // The survivor option leaves out GoldToCollect and maxSameType to exercise the defaults.
    platform::Resources::RegisterAssetJson("Tests/StatesLevelRewards", R"({
      "type": "LevelsRewardsConfiguration", "name": "Rewards",
      "fields": {
        "bossLevels": [5, 10],
        "levelRewardsOptions": [{"levelsRange": {"from": 1, "to": 3}, "GoldToCollect": 250,
          "rewards": [{"resourceTypes": [5], "rewardsRange": {"from": 40, "to": 40}, "maxSameType": 1}]}],
        "perSurvivorRewardsOptions": [{"levelsRange": {"from": 1, "to": 99},
          "rewards": [{"resourceTypes": [0, 1], "rewardsRange": {"from": 2, "to": 2}}]}]
      }})");
    const auto config = platform::Resources::Load<LevelsRewardsConfiguration>("Tests/StatesLevelRewards");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->BossLevels(), (std::vector<std::int32_t>{5, 10}));
    EXPECT_EQ(config->GetLevelGoldTarget(2), 250);
    Random random(9);
    EXPECT_EQ(config->GetLevelRewards(3, random), (RewardsMap{{RT::Gold, 40}}));
    // Two units over two types may fall 2 + 0 or 1 + 1, so the total is compared and not the map.
    EXPECT_EQ(Total(config->GetSurvivorRewards(50, random)), 2);
    EXPECT_EQ(config->perSurvivorRewardsOptions.at(0).rewards.at(0).maxSameType, 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // Fields left out of the JSON must not cause warnings either.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

} // namespace
} // namespace rr::game
