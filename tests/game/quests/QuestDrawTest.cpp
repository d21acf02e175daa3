/*
 * Checks the weighted draw by itself, then the two users of quest definitions: a pool that draws
 * an id and a storage that looks ids up across pools. The draw returns an index into the weights,
 * or nothing for an empty list, and takes its random numbers from the generator passed in, so a
 * seed fixes the whole sequence.
 */
#include "game/quests/QuestDefStorage.h"
#include "game/quests/SOQuestDef.h"
#include "game/quests/WeightedDraw.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace rr::game {
namespace {

// Counts how often each index is drawn. The weights must not be empty, because the result is
// dereferenced unchecked; at() raises if an index falls outside the list.
std::vector<int> Histogram(const std::vector<float>& weights, std::uint64_t seed, int draws) {
    platform::Random random(seed);
    std::vector<int> counts(weights.size(), 0);
    for (int i = 0; i < draws; ++i)
        ++counts.at(*DrawByWeight(weights, random));
    return counts;
}

TEST(QuestDraw, FollowsTheWeights) {
    const auto counts = Histogram({1.0f, 3.0f, 0.0f}, 11, 4000);
    // The weights sum to 4, so 4000 draws should give about 1000 and 3000. The standard deviation
    // is near 27, which makes 120 a margin of more than four, and the fixed seed repeats the same
    // counts on each run.
    EXPECT_NEAR(counts[0], 1000, 120);
    EXPECT_NEAR(counts[1], 3000, 120);
    // A zero weight after others is never drawn.
    EXPECT_EQ(counts[2], 0);
}

TEST(QuestDraw, AllZeroWeightsGiveTheFirstAndNothingForAnEmptyList) {
    platform::Random random(3);
    // With a sum of 0 there is no share to compare, and index 0 is the defined answer.
    EXPECT_EQ(DrawByWeight({0.0f, 0.0f}, random), 0u);
    EXPECT_FALSE(DrawByWeight({}, random).has_value());
}

TEST(QuestDraw, TheSameSeedDrawsTheSameSequence) {
    SOQuestDef pool;
    pool.name = "Pool";
    for (const char* id : {"a", "b", "c", "d"})
        pool.Quests.push_back({id, "", 1, {}});
    // Two generators with one seed, each advanced once per round by its own call, must stay in
    // step.
    platform::Random first(42), second(42);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(pool.GetRandomQuestId(first), pool.GetRandomQuestId(second));
}

TEST(QuestDraw, AnEmptyPoolRaises) {
    SOQuestDef pool;
    try {
        pool.GetRandomQuestId();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Unable to generate random quest Id");
    }
}

TEST(QuestDefStorageLookups, AnIdHeldByTwoPoolsResolvesToTheFirst) {
    auto first = std::make_shared<SOQuestDef>();
    first->name = "First";
    first->Quests = {{"x", "first x", 2, {}}, {"y", "", 1, {}}};
    auto second = std::make_shared<SOQuestDef>();
    second->name = "Second";
    second->Quests = {{"x", "second x", 5, {}}};
    QuestDefStorage storage({first, second}, {});

    EXPECT_EQ(storage.GetQuestDef("x").Description, "first x");
    EXPECT_EQ(storage.GetPoolId("x"), "First");
    // The list is not deduplicated: "x" appears once for each pool that holds it, in pool order.
    EXPECT_EQ(storage.GetAllQuestIds(), (std::vector<std::string>{"x", "y", "x"}));
    EXPECT_EQ(storage.QuestWeightFunction("x"), 2.0f);
    // The update follows the same first-match rule, so the second pool keeps its 5. The storage
    // works on the pool objects it was given, which is why the change shows through first.
    storage.UpdateQuestWeight("x", 9);
    EXPECT_EQ(first->Quests[0].Weight, 9);
    EXPECT_EQ(second->Quests[0].Weight, 5);

    try {
        storage.GetQuestDef("X");
        FAIL() << "lookups are case-sensitive";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Quest with id = \"X\" not found!");
    }
    try {
        storage.GetPoolId("z");
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Quest pool not found :: z");
    }
    EXPECT_THROW(storage.UpdateQuestWeight("z", 1), std::out_of_range);
}

} // namespace
} // namespace rr::game
