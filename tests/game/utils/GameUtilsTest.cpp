/*
 * Checks small helpers: name hashes as ids, enum tables, random picks, map updates, a lookup by id
 * and lazily loaded resources. Several tests pin down the answer for empty, missing or unknown
 * input, where the pick helpers return a default while the lookup by id throws. The random
 * generator and the lookup's collection are shared static state, so tests seed the one and clear
 * the other before relying on them.
 */
#include "game/resources/GameResourceUtils.h"
#include "game/utils/AutoHashID.h"
#include "game/utils/EngineExtensions.h"
#include "game/utils/ListExtension.h"
#include "game/utils/MathUtils.h"
#include "game/utils/ResourceItem.h"
#include "game/utils/UniqProvider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Animator.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <stdexcept>

namespace rr::game {

class HandleMarker final : public platform::Behaviour {
    RR_COMPONENT(HandleMarker)
};

namespace {

TEST(AutoHashID, IsTheCrc32OfTheNameAndComparesById) {
    AutoHashID check("123456789");
    // 0xCBF43926 is the standard check value of CRC-32 for the text 123456789. ID() is signed, so
    // it is cast before comparing with a number whose top bit is set.
    EXPECT_EQ(static_cast<std::uint32_t>(check.ID()), 0xCBF43926u);
    EXPECT_EQ(static_cast<std::uint32_t>(AutoHashID("Music").ID()), platform::Animator::StringToHash("Music"));

    AutoHashID empty;
    EXPECT_FALSE(empty.HasValue());
    EXPECT_EQ(empty.ID(), 0);
    empty.SetName("Sfx");
    EXPECT_TRUE(empty.HasValue());
    EXPECT_TRUE(empty == AutoHashID("Sfx"));
    EXPECT_FALSE(empty == check);

    // Writing the field directly leaves the old id in place until UpdateID runs, whereas SetName
    // refreshes both.
    empty.name = "Music";
    EXPECT_NE(empty.ID(), AutoHashID("Music").ID());
    empty.UpdateID();
    EXPECT_EQ(empty.ID(), AutoHashID("Music").ID());
}

TEST(EnumTypeValues, ResourceTypesInDeclarationOrder) {
    const auto& values = GameResourceUtils::Values();
    ASSERT_EQ(values.size(), 8u);
    EXPECT_EQ(values.front(), ResourceType::Engine);
    EXPECT_EQ(values.back(), ResourceType::Car);
    EXPECT_EQ(GameResourceUtils::Names()[5], "Gold");
}

TEST(ListExtension, ShuffleIsAPermutationRepeatableUnderASeed) {
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    b = a;
    ListExtension::Seed(7);
    ListExtension::Shuffle(a);
    // Seeding again restarts the sequence; otherwise the second shuffle would go on from where the
    // first one stopped.
    ListExtension::Seed(7);
    ListExtension::Shuffle(b);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(a, expected);
}

TEST(ListExtension, PicksFromEmptyOrMissingListsGiveTheDefault) {
    std::vector<int> empty;
    EXPECT_EQ(ListExtension::GetRandomItem(empty), 0);
    EXPECT_EQ(ListExtension::GetRandomItem<int>(nullptr), 0);
    EXPECT_EQ(ListExtension::RemoveRandomItem(empty), 0);
    EXPECT_EQ(ListExtension::RemoveRandomItem<int>(nullptr), 0);
    EXPECT_EQ(MathUtils::GetRandom(std::vector<ResourceType>{}), ResourceType::Engine);

    std::vector<int> list{4, 4, 9};
    const int removed = ListExtension::RemoveRandomItem(list);
    EXPECT_EQ(list.size(), 2u);
    // Exactly one element goes: taking a 4 from {4, 4, 9} leaves one 4, while taking the 9 leaves
    // no 9.
    EXPECT_EQ(std::count(list.begin(), list.end(), removed), removed == 4 ? 1 : 0);
}

TEST(EngineExtensions, ForceDoStartsAMissingKeyFromTheDefault) {
    std::map<ResourceType, int> sums{{ResourceType::Gold, 2}};
    auto add5 = [](int current) { return current + 5; };
    // Nitro is absent, so the function gets 0 and stores 5; Gold goes from 2 to 7.
    EngineExtensions::ForceDo(sums, ResourceType::Nitro, add5);
    EngineExtensions::ForceDo(sums, ResourceType::Gold, add5);
    EXPECT_EQ(sums[ResourceType::Nitro], 5);
    EXPECT_EQ(sums[ResourceType::Gold], 7);
}

struct Item final : IUniq {
    explicit Item(std::int32_t v) : value(v) {}
    std::int32_t ID() const override { return value; }
    std::int32_t value;
};

TEST(UniqProvider, FindsByIdSkipsNullsAndFailsForAnUnknownId) {
    auto& items = UniqProvider<Item>::collection();
    // The collection is static for the type, so entries left by other tests would spoil the size
    // checks.
    items.clear();
    auto a = std::make_shared<Item>(AutoHashID("a").ID());
    UniqProvider<Item>::Add(nullptr);
    UniqProvider<Item>::Add(a);
    EXPECT_EQ(UniqProvider<Item>::Get(AutoHashID("a")), a);
    EXPECT_EQ(items.size(), 1u);
    EXPECT_THROW(UniqProvider<Item>::Get(12), std::out_of_range);
    UniqProvider<Item>::Remove(a);
    EXPECT_TRUE(items.empty());
}

class ResourceItemTest : public test::EngineFixture {};

TEST_F(ResourceItemTest, LoadsOnFirstUseKeepsItAndRetriesAMissingPath) {
    ResourceItem item("LevelsEpisodesViews");
    item.resource = "LevelsEpisodesViews/Episode1";
    // A failed load is not remembered: the same item finds the template once it is registered
    // below.
    EXPECT_FALSE(item.Value());
    EXPECT_FALSE(item.Load<HandleMarker>());

    auto card = platform::GameObject::CreateTemplate("Episode1");
    card->AddComponent<HandleMarker>();
    platform::Resources::Add("LevelsEpisodesViews/Episode1", card);
    auto marker = item.Load<HandleMarker>();
    ASSERT_TRUE(marker);
    // The template object is cached, not the component, so the next call can ask it for another
    // type.
    EXPECT_EQ(item.cachedValue, card);
    EXPECT_FALSE(item.Load<platform::Transform>() == nullptr);

    item.LoadResourceItems();
    ASSERT_EQ(item.resourceLocations.size(), 2u);
    EXPECT_EQ(item.resourceLocations[0].label, "(null)");
    EXPECT_EQ(item.resourceLocations[1].path, "LevelsEpisodesViews/Episode1");
}

} // namespace
} // namespace rr::game
