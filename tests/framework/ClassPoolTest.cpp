/*
 * Checks the process-wide pools of plain classes, one per type. An instance is released as it goes
 * back and is handed out again by a later spawn of the type named at the call, newest first.
 * Further tests cover collections, the scratch list behind RemoveItems, repeated despawns, the
 * dummy container and the names the pools carry.
 */
#include "framework/pools/ClassPool.h"

#include "framework/lifetime/DisposableAction.h"
#include "framework/pools/ClassPoolExtensions.h"
#include "framework/pools/ClassPoolItem.h"
#include "framework/pools/CollectionExtension.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <list>
#include <memory>
#include <vector>

namespace rr::framework {
namespace {

// Each test uses types of its own: the pools are process-wide.
struct Counter : IPoolable {
    int value = 0;
    // Release() does not reset this one, so a test can tell how often the pool called it.
    int releases = 0;
    void Release() override {
        value = 0;
        ++releases;
    }
};

TEST(ClassPoolTest, SpawnsNewWhenEmptyAndReusesLastInFirstOutAfterRelease) {
    int onSpawnCalls = 0;
    auto count = [&](Counter&) { ++onSpawnCalls; };

    auto a = ClassPool::Spawn<Counter>(count);
    auto b = ClassPool::Spawn<Counter>(count);
    // The callback is for reused instances: two fresh ones were built without it.
    EXPECT_EQ(onSpawnCalls, 0);
    a->value = 1;
    b->value = 2;

    ClassPool::Despawn(a);
    ClassPool::Despawn(b);
    EXPECT_EQ(ClassPoolItem<Counter>::Instance().Count(), 2);
    EXPECT_EQ(b->releases, 1);

    auto first = ClassPool::Spawn<Counter>(count);
    EXPECT_EQ(first, b);
    EXPECT_EQ(first->value, 0);
    EXPECT_EQ(onSpawnCalls, 1);
    EXPECT_EQ(ClassPool::SpawnExists<Counter>(), a);
    // Unlike Spawn, SpawnExists creates nothing and reports an empty pool with null.
    EXPECT_EQ(ClassPool::SpawnExists<Counter>(), nullptr);

    ClassPool::Despawn(std::shared_ptr<Counter>());
    EXPECT_EQ(ClassPoolItem<Counter>::Instance().Count(), 0);
}

struct IShape {
    virtual ~IShape() = default;
};
struct Square : IShape, IPoolable {
    int releases = 0;
    void Release() override { ++releases; }
};

TEST(ClassPoolTest, KeysByTheStaticTypeNamedAtTheCall) {
    auto square = std::make_shared<Square>();
    // The explicit IShape picks the pool, although the object is a Square.
    ClassPool::Despawn<IShape>(square);

    // Released through the interface check even though IShape is not poolable itself.
    EXPECT_EQ(square->releases, 1);
    // The Square pool never saw the object, so this spawn builds a new one.
    EXPECT_NE(ClassPool::Spawn<Square>(), square);
    EXPECT_EQ(ClassPool::SpawnExists<IShape>(), square);
}

TEST(ClassPoolTest, DespawnCollectionEmptiesItAndTheNextSpawnOfThatTypeReturnsIt) {
    auto list = ClassPool::Spawn<std::vector<long>>();
    list->assign({1, 2, 3});
    ClassPoolExtensions::DespawnCollection(list);

    EXPECT_TRUE(list->empty());
    EXPECT_EQ(ClassPool::Spawn<std::vector<long>>(), list);
}

TEST(ClassPoolTest, RemoveItemsLetsTheActionRemoveFromTheSource) {
    std::list<int> source{1, 2, 3, 4, 5, 6};
    std::vector<int> removed;
    CollectionExtension::RemoveItems(
        source, [](int v) { return v % 2 == 0; },
        [&](int v) {
            // Removing from the list here would upset a walk over that same list, so the matches
            // have to be gathered before the action runs.
            source.remove(v);
            removed.push_back(v);
        });

    EXPECT_EQ(source, (std::list<int>{1, 3, 5}));
    EXPECT_EQ(removed, (std::vector<int>{2, 4, 6}));
    // The scratch list went back to its pool, empty.
    auto scratch = ClassPool::SpawnExists<std::vector<int>>();
    ASSERT_NE(scratch, nullptr);
    EXPECT_TRUE(scratch->empty());
}

// A type of its own gives this test an untouched pool; the release counting is inherited.
struct Twice : Counter {};

TEST(ClassPoolTest, ASecondDespawnOfAnIdleInstanceIsIgnored) {
    // Enough instances that the pool's index of idle ones grows and moves entries around.
    std::vector<std::shared_ptr<Twice>> spawned;
    for (int i = 0; i < 40; ++i)
        spawned.push_back(ClassPool::Spawn<Twice>());
    for (const auto& item : spawned)
        ClassPool::Despawn(item);
    for (int i = 0; i < 40; i += 3)
        ClassPool::Despawn(spawned[static_cast<std::size_t>(i)]);
    // Every third one went in a second time, 14 in all, yet the count stays at 40 and the first
    // instance shows a single release.
    EXPECT_EQ(ClassPoolItem<Twice>::Instance().Count(), 40);
    EXPECT_EQ(spawned[0]->releases, 1);

    // Handed out once each; after a spawn the instance may go back again.
    std::vector<std::shared_ptr<Twice>> again;
    for (int i = 0; i < 40; ++i)
        again.push_back(ClassPool::Spawn<Twice>());
    // Sorted by address, an instance handed out twice would stand next to itself.
    std::sort(again.begin(), again.end());
    EXPECT_EQ(std::adjacent_find(again.begin(), again.end()), again.end());
    ClassPool::Despawn(again[0]);
    EXPECT_EQ(ClassPoolItem<Twice>::Instance().Count(), 1);
    EXPECT_EQ(ClassPool::Spawn<Twice>(), again[0]);

    // A handle disposed and despawned twice comes out of its pool once.
    auto handle = ClassPool::Spawn<DisposableAction>();
    handle->Initialize([] {});
    handle->MakeDespawn();
    handle->MakeDespawn();
    // Two entries for one handle would make these two spawns return the same object.
    auto first = ClassPool::Spawn<DisposableAction>();
    auto second = ClassPool::Spawn<DisposableAction>();
    EXPECT_NE(first, second);
}

struct Kept {};

TEST(ClassPoolTest, DummyContainerKeepsNothing) {
    IPoolContainer& dummy = ClassPool::DummyContainer();
    dummy.Push(std::make_shared<Kept>());
    EXPECT_FALSE(dummy.Contains<Kept>());
    EXPECT_EQ(dummy.Pop<Kept>(), nullptr);
    EXPECT_EQ(ClassPoolItem<Kept>::Instance().Count(), 0);
}

TEST(ClassPoolTest, PoolsCarryTheShortNameOfTheirType) {
    EXPECT_EQ(ClassPoolItem<Counter>::Instance().typeName, "Counter");
    // Compares the start of the name; what follows the element type depends on the standard
    // library.
    EXPECT_EQ(ClassPoolItem<std::vector<long>>::Instance().typeName.rfind("vector<long", 0), 0u);
}

} // namespace
} // namespace rr::framework
