/*
 * Checks what the rest of the game can observe when a pooled object leaves play. A probe on a
 * parent and one on its child write down, from inside their disable callbacks, whether they still
 * look active. The tests send copies out by despawn, deactivation, destruction and scene change,
 * and compare the lines written. They also check that pools which left with their scene are built
 * anew.
 */
#include "framework/pools/ObjectPool.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::framework {

// Notes, in each disable callback, whether it and its neighbour still report active: a health
// component that drops to its floor there must find its zombie already out of play.
class ActiveProbe final : public platform::Behaviour {
    RR_COMPONENT(ActiveProbe)

public:
    platform::Ref<ActiveProbe> neighbour;
    // One list shared by all probes, since the copies that write to it may be gone by the time a
    // test reads it.
    static std::vector<std::string>& Seen() {
        static std::vector<std::string> seen;
        return seen;
    }

protected:
    void OnDisable() override {
        // Either sign of life counts as active, so the component's own state and that of its scene
        // object must both have changed before the callback runs.
        const bool self = isActiveAndEnabled() || gameObject().activeInHierarchy();
        const bool other = neighbour && neighbour->isActiveAndEnabled();
        Seen().push_back(std::string(self ? "self active" : "self out") + (other ? ", other active" : ", other out"));
    }
};

namespace {

using platform::GameObject;
using platform::Ref;

class PoolDeactivationTest : public test::EngineFixture {
protected:
    // Two probes on one hierarchy mean two lines for each departure, one from the parent and one
    // from the child.
    static Ref<GameObject> Template() {
        auto t = GameObject::CreateTemplate("Zombie");
        auto child = GameObject::CreateTemplate("Model");
        child->transform().SetParent(&t->transform(), false);
        auto a = t->AddComponent<ActiveProbe>();
        auto b = child->AddComponent<ActiveProbe>();
        a->neighbour = b;
        b->neighbour = a;
        return t;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        // The list is static and outlives a test, so lines from an earlier one have to be dropped.
        ActiveProbe::Seen().clear();
    }
};

TEST_F(PoolDeactivationTest, ObjectsLeavingPlayReportInactiveBeforeAnyDisableCallback) {
    // Each entry gets the spawned copy; the scene change ignores it and takes it away with
    // everything else in the scene.
    const std::vector<std::pair<const char*, std::function<void(const Ref<GameObject>&)>>> ways = {
        {"pool despawn", [](const Ref<GameObject>& o) { ObjectPool::Despawn(Ref<platform::Object>(o)); }},
        {"deactivation", [](const Ref<GameObject>& o) { o->SetActive(false); }},
        {"destroy now", [](const Ref<GameObject>& o) { platform::DestroyImmediate(o); }},
        {"scene unload", [](const Ref<GameObject>&) { platform::SceneManager::LoadScene("Other"); }},
    };
    platform::SceneManager::RegisterScene("Level", [](platform::Scene) {});
    platform::SceneManager::RegisterScene("Other", [](platform::Scene) {});
    const auto zombie = Template();
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        // Reloading also removes the pools of the previous round, so the spawn below builds a
        // fresh, active copy. An idle one would come back inactive and have no disable to report.
        platform::SceneManager::LoadScene("Level");
        // Cleared after the load, because unloading the previous scene may itself run disable
        // callbacks.
        ActiveProbe::Seen().clear();
        auto copy = ObjectPool::Spawn(zombie);
        ASSERT_TRUE(copy);
        leave(copy);
        EXPECT_EQ(ActiveProbe::Seen(), (std::vector<std::string>{"self out, other out", "self out, other out"}));
    }
}

TEST_F(PoolDeactivationTest, APooledObjectStillExistsAndADestroyedOneDoesNot) {
    const auto zombie = Template();
    auto pooled = ObjectPool::Spawn(zombie);
    auto destroyed = ObjectPool::Spawn(zombie);
    ObjectPool::Despawn(Ref<platform::Object>(pooled));
    platform::DestroyImmediate(destroyed);
    EXPECT_TRUE(pooled) << "inactive in its pool";
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_FALSE(destroyed);
    // The destroyed copy never went back, so this is the one idle copy there is.
    EXPECT_EQ(ObjectPool::Spawn(zombie), pooled) << "and it is the next one handed out";
}

TEST_F(PoolDeactivationTest, SpawningAfterThePoolsLeftWithTheirSceneMakesANewPool) {
    platform::SceneManager::RegisterScene("Level", [](platform::Scene) {});
    const auto zombie = Template();
    platform::SceneManager::LoadScene("Level");
    ASSERT_TRUE(ObjectPool::CreatePool(Ref<platform::Object>(zombie), 3));
    // Loading the same scene again still unloads the first one, and the root and its pools go with
    // it.
    platform::SceneManager::LoadScene("Level");
    EXPECT_FALSE(ObjectPool::PoolOfTemplate(Ref<platform::Object>(zombie)));
    EXPECT_FALSE(ObjectPool::PoolsRoot());
    auto copy = ObjectPool::Spawn(zombie);
    ASSERT_TRUE(copy);
    auto pool = ObjectPool::PoolOfTemplate(Ref<platform::Object>(zombie));
    ASSERT_TRUE(pool);
    // The new pool does not inherit the earlier preload of three: it holds just the copy this
    // spawn needed.
    EXPECT_EQ(pool->total(), 1);
    EXPECT_EQ(ObjectPool::PoolOf(Ref<platform::Object>(copy)), pool);
}

} // namespace
} // namespace rr::framework
