/*
 * Checks the registry that lends and takes back copies of template objects, along with its
 * shorthand calls, the per-template pools behind it and the pool for plain C++ objects. A spawn
 * finds or builds the pool of its template and links the copy to it; a despawn follows that link
 * back, drops it and leaves the copy idle for the next spawn. Pools built on demand hang under one
 * root object, so the tests also cover a copy, a template, a pool or the root's scene going away.
 * The fixture's captured log tells refusals that are reported from those that stay silent.
 */
#include "framework/pools/ObjectPool.h"

#include "framework/pools/AssetsPool.h"
#include "framework/pools/ClassPool.h"
#include "framework/pools/IPoolable.h"
#include "framework/pools/ObjectPoolExtension.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::framework {

// A pooled component that counts how often it went back.
class PooledMarker final : public platform::Behaviour, public IPoolable {
    RR_COMPONENT(PooledMarker)

public:
    void Release() override { ++releases; }
    std::int32_t releases = 0;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("releases", releases);
    }
};

namespace {

using platform::GameObject;
using platform::LogLevel;
using platform::Quaternion;
using platform::Ref;
using platform::Vector3;

class ObjectPoolTest : public test::EngineFixture {
protected:
    // The marker goes on before the template is first spawned, so copies carry it and can count
    // their own releases.
    static Ref<GameObject> Template(const std::string& name) {
        auto t = GameObject::CreateTemplate(name);
        t->AddComponent<PooledMarker>();
        return t;
    }
};

TEST_F(ObjectPoolTest, FirstSpawnBuildsThePoolAndDespawnedCopiesComeBackInactiveWherePlaced) {
    auto zombie = Template("Zombie");
    auto first = ObjectPoolExtension::Spawn(zombie, Vector3{1, 2, 3}, nullptr);

    ASSERT_TRUE(first);
    // A copy built on demand comes out active, unlike the reused one further down, which stays
    // inactive until its caller activates it.
    EXPECT_TRUE(first->activeSelf());
    auto root = ObjectPool::PoolsRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "PoolsRootObject");
    auto pool = ObjectPool::PoolOfTemplate(zombie);
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->name(), "Zombie");
    EXPECT_EQ(pool->transform().parent(), Ref<platform::Transform>(&root->transform()));
    EXPECT_EQ(ObjectPool::PoolOf(first), pool);

    ObjectPoolExtension::Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    // The pool was made from a scene object, so its copies are scene objects and the marker
    // sitting on one is not called. A pool made from the component itself does call it.
    EXPECT_EQ((first->GetComponent<PooledMarker>()->releases), 0)
        << "only the copy itself is asked to release";
    // Despawning drops the link, so an idle copy no longer counts as lent.
    EXPECT_FALSE(ObjectPool::PoolOf(first));

    auto parent = GameObject::Create("Road");
    parent->transform().SetPosition(Vector3{10, 0, 0});
    // The position is taken as local to the given parent: the road stands at x = 10, yet the
    // copy's local position must read exactly (0, 0, 5).
    auto again = ObjectPoolExtension::Spawn(zombie, Vector3{0, 0, 5}, &parent->transform());
    EXPECT_EQ(again, first);
    EXPECT_FALSE(again->activeSelf()) << "the spawner activates what it spawns";
    EXPECT_EQ(again->transform().parent(), Ref<platform::Transform>(&parent->transform()));
    EXPECT_EQ(again->transform().localPosition(), (Vector3{0, 0, 5}));
    // Two spawns, one copy: the second was served from the idle one, so the total did not grow.
    EXPECT_EQ(pool->total(), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(ObjectPoolTest, CreatePoolTopsUpToThePreloadCountLessIdleCopies) {
    auto effect = Template("Blood");
    auto pool = ObjectPool::CreatePool(effect, 3);
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->total(), 3);
    EXPECT_EQ(pool->idleCount(), 3u);

    // The preload count is a target for idle copies, not an amount to add: three are idle and five
    // are asked for, so two more are made.
    EXPECT_EQ(ObjectPool::CreatePool(effect, 5), pool);
    EXPECT_EQ(pool->total(), 5);
    EXPECT_EQ(pool->idleCount(), 5u);

    // Preloaded copies are idle and inactive, and not linked.
    auto copy = ObjectPool::Spawn(effect);
    EXPECT_FALSE(copy->activeSelf());
    // One copy is out and four are idle, which already covers the two asked for, so the total
    // stays at five.
    EXPECT_EQ(ObjectPool::CreatePool(effect, 2), pool);
    EXPECT_EQ(pool->total(), 5);
    EXPECT_FALSE(ObjectPool::CreatePool(Ref<platform::Object>()));
}

TEST_F(ObjectPoolTest, CapacityCountsEveryCopyEverMade) {
    auto shot = Template("Shot");
    auto pool = ObjectPool::CreatePool(shot);
    // Capacity limits the copies made over the pool's life, not those in use at the moment.
    pool->Capacity = 2;

    auto a = ObjectPool::Spawn(shot);
    auto b = ObjectPool::Spawn(shot);
    ASSERT_TRUE(a && b);
    // Destroying a copy outright gives no room back: the total stays at two, so the next spawn is
    // refused.
    platform::DestroyImmediate(b);
    // Cleared here so that the empty log below proves the refusal itself is silent.
    log.Clear();

    EXPECT_FALSE(ObjectPool::Spawn(shot));
    EXPECT_TRUE(log.Lines().empty());

    // A full pool can still lend what comes back, because reuse makes no new copy.
    ObjectPool::Despawn(a);
    EXPECT_EQ(ObjectPool::Spawn(shot), a);
}

TEST_F(ObjectPoolTest, ComponentTargetsUseThePoolOfTheirSceneObject) {
    auto zombie = Template("Walker");
    auto marker = zombie->GetComponent<PooledMarker>();

    // Given a component, the shorthand spawns the whole scene object and hands back the matching
    // component of the copy, so both forms share one pool.
    auto spawned = ObjectPoolExtension::Spawn(marker);
    ASSERT_TRUE(spawned);
    EXPECT_NE(spawned, marker);
    EXPECT_EQ(ObjectPool::PoolOf(Ref<GameObject>(&spawned->gameObject())),
              ObjectPool::PoolOfTemplate(zombie));

    ObjectPoolExtension::Despawn(spawned);
    EXPECT_FALSE(spawned->gameObject().activeSelf());
    EXPECT_EQ(ObjectPoolExtension::Spawn(marker), spawned);

    // A copy without the asked-for component goes straight back.
    auto bare = GameObject::CreateTemplate("Bare");
    // The copy is made before the component is looked for, so the failed call still leaves one
    // idle copy behind instead of leaking a lent one.
    EXPECT_FALSE(ObjectPool::Spawn<PooledMarker>(bare));
    EXPECT_EQ(ObjectPool::PoolOfTemplate(bare)->idleCount(), 1u);
}

TEST_F(ObjectPoolTest, PoolableCopiesOfAComponentPoolReleaseOnReturn) {
    auto zombie = Template("Crawler");
    auto marker = zombie->GetComponent<PooledMarker>();
    // Passing the component as a plain object makes a pool whose copies are kept as components,
    // which is what lets the return reach Release.
    auto copy =
        ObjectPool::Spawn(Ref<platform::Object>(marker), Vector3{}, Quaternion::identity(), nullptr, false)
            .As<PooledMarker>();
    ASSERT_TRUE(copy);
    ObjectPool::Despawn(copy);
    EXPECT_EQ(copy->releases, 1);
    EXPECT_FALSE(copy->gameObject().activeSelf());
}

TEST_F(ObjectPoolTest, ACopyOfAComponentTemplateGoesBackHoweverItIsHandedBack) {
    struct Case {
        const char* what;
        void (*despawn)(const Ref<PooledMarker>& copy);
    };
    // The three ways differ in the handle given back and in the entry point, but must end alike:
    // link gone, one release, one idle copy.
    const Case cases[] = {
        {"the component, to the registry",
         [](const Ref<PooledMarker>& copy) { ObjectPool::Despawn(Ref<platform::Object>(copy)); }},
        {"the component, through the shorthand",
         [](const Ref<PooledMarker>& copy) { ObjectPoolExtension::Despawn(copy); }},
        {"its scene object, to the registry",
         [](const Ref<PooledMarker>& copy) {
             // The pool stores components here, so a return by scene object has to be led back to
             // the component that was lent.
             ObjectPool::Despawn(Ref<platform::Object>(Ref<GameObject>(&copy->gameObject())));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto marker = Template(c.what)->GetComponent<PooledMarker>();
        // Called twice: first to make the copy, then after the despawn to show that the same
        // component is lent again.
        auto spawn = [&] {
            return ObjectPool::Spawn(Ref<platform::Object>(marker), Vector3{}, Quaternion::identity(),
                                     nullptr, false);
        };
        auto copy = spawn().As<PooledMarker>();
        ASSERT_TRUE(copy);
        auto pool = ObjectPool::PoolOfTemplate(marker);
        EXPECT_EQ(ObjectPool::PoolOf(Ref<GameObject>(&copy->gameObject())), pool);
        c.despawn(copy);
        EXPECT_EQ(pool->idleCount(), 1u);
        EXPECT_EQ(copy->releases, 1);
        EXPECT_FALSE(ObjectPool::PoolOf(Ref<platform::Object>(copy)));
        // Kept as the component it was spawned as.
        EXPECT_EQ(spawn(), Ref<platform::Object>(copy));
        EXPECT_EQ(pool->total(), 1);
    }
}

TEST_F(ObjectPoolTest, UnlinkedObjectsAreOnlyDeactivatedOrDestroyed) {
    struct Case {
        bool destroy;
        bool aliveAfterFrame;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        auto loose = GameObject::Create("Loose");
        ObjectPool::Despawn(loose, c.destroy);
        // Destruction is only seen once a frame has passed, so the handle is tested after the
        // step.
        StepFrames(1);
        EXPECT_EQ(static_cast<bool>(loose), c.aliveAfterFrame);
        if (loose) {
            EXPECT_FALSE(loose->activeSelf());
        }
    }
    // An empty handle is accepted and does nothing.
    ObjectPool::Despawn(Ref<GameObject>());

    // A copy whose link was removed counts as unlinked.
    auto t = Template("Forgotten");
    auto copy = ObjectPool::Spawn(t);
    // With the link gone the pool is no longer found, so the copy is switched off but never
    // becomes idle there.
    ObjectPool::RemoveFromPool(copy);
    ObjectPool::Despawn(copy);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(ObjectPool::PoolOfTemplate(t)->idleCount(), 0u);
}

struct ScratchModel : IPoolable {
    int releases = 0;
    void Release() override { ++releases; }
};

TEST_F(ObjectPoolTest, PlainObjectsDespawnToTheirClassPool) {
    auto model = std::make_shared<ScratchModel>();
    // A shared pointer to a plain object takes the class pool route: it is released once, and the
    // next spawn of that type returns the same instance.
    ObjectPoolExtension::Despawn(model);
    EXPECT_EQ(model->releases, 1);
    EXPECT_EQ(ClassPool::Spawn<ScratchModel>(), model);
    // The one pooled instance was taken out just above, so finding nothing here shows that a null
    // pointer was not stored.
    ObjectPoolExtension::Despawn(std::shared_ptr<ScratchModel>());
    EXPECT_EQ(ClassPool::SpawnExists<ScratchModel>(), nullptr);
}

TEST_F(ObjectPoolTest, EmptyTemplatesAndDestroyedIdleCopies) {
    EXPECT_FALSE(ObjectPool::Spawn(Ref<GameObject>()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Attempting to spawn a null prefab"));
    log.Clear();
    // The registry reports an empty template, while the shorthand returns empty without a log
    // line.
    EXPECT_FALSE(ObjectPoolExtension::Spawn(Ref<GameObject>(), nullptr));
    EXPECT_TRUE(log.Lines().empty());

    auto t = Template("Ragdoll");
    auto pool = ObjectPool::CreatePool(t, 2);
    auto a = ObjectPool::Spawn(t);
    auto b = ObjectPool::Spawn(t);
    // The return order matters: the copy returned last is tried first, so the destroyed one is
    // met, reported and skipped before the live one is lent.
    ObjectPool::Despawn(b);
    ObjectPool::Despawn(a);
    platform::DestroyImmediate(a);
    EXPECT_EQ(ObjectPool::Spawn(t), b);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The Ragdoll pool contained a null cache entry"));

    platform::DestroyImmediate(t);
    // No copy is idle by now, so the pool would have to build one, and its template is gone.
    EXPECT_FALSE(pool->FastSpawn(Vector3{}, Quaternion::identity(), nullptr, false));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Attempting to spawn null"));
}

TEST_F(ObjectPoolTest, DestroyedPoolTakesOnlyItsOwnLinks) {
    auto walker = Template("A");
    auto runner = Template("B");
    auto a = ObjectPool::Spawn(walker);
    auto b = ObjectPool::Spawn(runner);
    auto poolB = ObjectPool::PoolOfTemplate(runner);

    // Destroying the pool object ends both its entry for the template and the links of its own
    // copies. The other pool's copy must still find its way home.
    platform::DestroyImmediate(Ref<GameObject>(&ObjectPool::PoolOfTemplate(walker)->gameObject()));
    EXPECT_FALSE(ObjectPool::PoolOfTemplate(walker));

    ObjectPool::Despawn(b);
    EXPECT_EQ(poolB->idleCount(), 1u);
    // This copy outlived its pool, so the despawn can only deactivate it.
    ObjectPool::Despawn(a);
    EXPECT_FALSE(a->activeSelf());

    // The next spawn of the first template builds a new pool.
    auto again = ObjectPool::Spawn(walker);
    ASSERT_TRUE(again);
    EXPECT_NE(again, a);
}

TEST_F(ObjectPoolTest, DisabledPoolStopsBeingItsTemplatesPool) {
    auto t = Template("Flash");
    auto copy = ObjectPool::Spawn(t);
    auto pool = ObjectPool::PoolOfTemplate(t);
    // Disabling takes the pool out of the lookup by template, yet links to copies already lent
    // stay valid.
    pool->gameObject().SetActive(false);
    EXPECT_FALSE(ObjectPool::PoolOfTemplate(t));

    auto fresh = ObjectPool::Spawn(t);
    EXPECT_NE(ObjectPool::PoolOfTemplate(t), pool);
    // The old pool still takes back what it lent.
    ObjectPool::Despawn(copy);
    EXPECT_EQ(pool->idleCount(), 1u);
    EXPECT_TRUE(fresh);
}

TEST_F(ObjectPoolTest, UnloadingTheScenethatHoldsThePoolsRebuildsThemOnTheNextSpawn) {
    auto level = platform::SceneManager::CreateScene("Level");
    // Made active before the first spawn so that the pools root is built in this scene and leaves
    // with it.
    platform::SceneManager::SetActiveScene(level);
    auto t = Template("Turret shot");
    auto before = ObjectPool::Spawn(t);
    ObjectPool::Despawn(before);
    auto oldRoot = ObjectPool::PoolsRoot();
    ASSERT_TRUE(oldRoot);

    platform::SceneManager::UnloadSceneAsync(level);
    StepFrames(1);
    EXPECT_FALSE(oldRoot);

    // The template outlives the scene, so the same handle can rebuild both root and pool.
    auto after = ObjectPool::Spawn(t);
    ASSERT_TRUE(after);
    EXPECT_TRUE(ObjectPool::PoolsRoot());
    EXPECT_NE(ObjectPool::PoolsRoot(), oldRoot);
    EXPECT_TRUE(ObjectPool::PoolOfTemplate(t));
}

TEST_F(ObjectPoolTest, PoolPlacedByHandTopsUpWhenItWakesAndKeepsToItsCapacity) {
    // An authored pool: a template object carrying a configured pool, copied into the scene.
    auto authored = GameObject::CreateTemplate("ZombiePool");
    auto authoredPool = authored->AddComponent<AssetsPool>();
    // Configured on the template before it is copied, because the pool reads these settings when
    // the copy wakes.
    authoredPool->Asset = Template("Zombie");
    authoredPool->Preload = 3;
    authoredPool->Capacity = 4;
    EXPECT_EQ(authoredPool->total(), 0) << "templates never wake";

    auto pool = platform::Instantiate(authored)->GetComponent<AssetsPool>();
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->total(), 3);
    EXPECT_EQ(pool->idleCount(), 3u);

    std::vector<Ref<platform::Object>> spawned;
    // The first three spawns use the preloaded copies, the fourth builds one and reaches the
    // capacity of four, and the fifth gets nothing.
    for (int i = 0; i < 5; ++i)
        spawned.push_back(pool->FastSpawn(Vector3{}, Quaternion::identity(), nullptr, false));
    EXPECT_TRUE(spawned[3]);
    EXPECT_FALSE(spawned[4]);
    // Fast spawns record no link: despawning through the registry only deactivates.
    EXPECT_FALSE(ObjectPool::PoolOf(spawned[0]));
    // Without a link the copy must be handed to its own pool directly; the idle count goes from
    // zero to one.
    pool->FastDespawn(spawned[0], false);
    EXPECT_EQ(pool->idleCount(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

} // namespace
} // namespace rr::framework
