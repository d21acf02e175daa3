/*
 * Drives the object model through small component classes: references, component look-up, hook
 * dispatch, layers and tags, and copying. Health and Plain count their OnTriggerEnter calls, so a
 * test reads from the counters which components a dispatch reached. Refs do not keep objects alive
 * here: a test destroys an object and then looks at the Ref it still holds. Log messages are part
 * of the contract too, checked through the fixture's log.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/HookDispatch.h"
#include "platform/core/Instantiate.h"
#include "platform/core/TemplateLoader.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <unordered_set>

namespace rr::platform {

namespace {

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void Hit(int amount) = 0;
};

// Joins Behaviour to an interface that knows nothing of Component, so look-up and typed dispatch
// have to cross from one base to the other.
class Health : public Behaviour, public IDamageable {
    RR_COMPONENT(Health)

public:
    int hp = 10;
    int enters = 0;
    bool destroyOnEnter = false;
    void Hit(int amount) override { hp -= amount; }

protected:
    void OnTriggerEnter(Collider&) override {
        ++enters;
        // Nothing may touch this component after the call, because it goes together with its game
        // object.
        if (destroyOnEnter) DestroyImmediate(Ref<GameObject>(&gameObject()));
    }
};

class Armor final : public Health {
    RR_COMPONENT(Armor)
};

// Derives from Component directly, which makes it the counterpart to Health when only behaviours
// are switched off.
class Plain : public Component {
    RR_COMPONENT(Plain)

public:
    int enters = 0;

protected:
    void OnTriggerEnter(Collider&) override { ++enters; }
};

namespace first {
class Clash : public Component {
    RR_COMPONENT(Clash)
};
} // namespace first
namespace second {
// Passes the same name to RR_COMPONENT as the class in first, so two distinct C++ types share one
// type name.
class Clash : public Component {
    RR_COMPONENT(Clash)
};
} // namespace second

class ObjectModelTest : public test::EngineFixture {};

TEST_F(ObjectModelTest, RefsReadEmptyOnceDestroyedAndCastSafely) {
    auto go = GameObject::Create("Knight");
    Ref<Armor> armor = go->AddComponent<Armor>();
    Ref<Health> asHealth = armor; // derived to base
    Ref<Component> asComponent = armor;
    EXPECT_TRUE(asHealth == armor);
    EXPECT_TRUE(asComponent.As<Armor>() == armor);
    EXPECT_FALSE(asComponent.As<Plain>());
    // Armor reaches IDamageable only through Health, so this covers an indirect base.
    EXPECT_TRUE(go->GetComponent<IDamageable>()) << "look-up by interface";
    EXPECT_TRUE(go->GetComponent<Health>() == armor) << "look-up by base class";
    go->GetComponent<IDamageable>()->Hit(3);
    // Armor starts with the inherited 10 and the hit through the interface takes 3.
    EXPECT_EQ(armor->hp, 7);

    // Needs both a hash and an equality for Ref, which this line checks at compile time.
    std::unordered_set<Ref<GameObject>> set{go};
    EXPECT_TRUE(set.contains(go));

    DestroyImmediate(go);
    // Destroying the object empties references to its components as well, not just references to
    // itself.
    EXPECT_FALSE(armor);
    EXPECT_TRUE(armor == nullptr);
}

TEST_F(ObjectModelTest, DereferencingAnEmptyRefThrowsInsteadOfCrashing) {
    Ref<Health> empty;
    // The throw comes from the arrow operator, before hp could be read; the cast merely discards
    // the value.
    EXPECT_THROW((void)empty->hp, MissingReferenceError);
    auto go = GameObject::Create("X");
    DestroyImmediate(go);
    EXPECT_THROW((void)go->name(), MissingReferenceError);
}

TEST_F(ObjectModelTest, ComponentLookupInChildrenAndParentsHonoursInactiveObjects) {
    auto root = GameObject::Create("Root");
    auto mid = GameObject::Create("Mid");
    auto leaf = GameObject::Create("Leaf");
    mid->transform().SetParent(&root->transform());
    leaf->transform().SetParent(&mid->transform());
    auto leafHealth = leaf->AddComponent<Health>();
    auto rootPlain = root->AddComponent<Plain>();
    EXPECT_TRUE(root->GetComponentInChildren<Health>() == leafHealth);
    EXPECT_TRUE(leaf->GetComponentInParent<Plain>() == rootPlain);
    // Leaf is not switched off itself, yet it drops out of the default search because its parent
    // is inactive.
    mid->SetActive(false);
    EXPECT_FALSE(root->GetComponentInChildren<Health>());
    EXPECT_TRUE(root->GetComponentInChildren<Health>(true) == leafHealth);
    std::vector<Ref<Health>> found;
    root->GetComponentsInChildren(found, true);
    EXPECT_EQ(found.size(), 1u);
    // Two Plain components now stand above Leaf: the nearer on inactive Mid, the farther on Root.
    // The default search returns Root's and the one that includes inactive objects returns Mid's.
    auto midPlain = mid->AddComponent<Plain>();
    EXPECT_TRUE(leaf->GetComponentInParent<Plain>() == rootPlain)
        << "inactive objects on the way are skipped";
    EXPECT_TRUE(leaf->GetComponentInParent<Plain>(true) == midPlain);
}

TEST_F(ObjectModelTest, HookDispatchReachesLiveEnabledComponentsAndSurvivesDestruction) {
    auto go = GameObject::Create("Target");
    auto h = go->AddComponent<Health>();
    auto p = go->AddComponent<Plain>();
    // Core only forward-declares the physics module's Collider; the hooks here never touch it.
    alignas(8) unsigned char stand[8] = {};
    Collider& other = *reinterpret_cast<Collider*>(stand);
    HookDispatch::TriggerEnter(*go, other);
    h->SetEnabled(false);
    HookDispatch::TriggerEnter(*go, other);
    // Health counted the first dispatch only, while Plain counted both.
    EXPECT_EQ(h->enters, 1) << "disabled behaviours get no hooks";
    EXPECT_EQ(p->enters, 2);
    h->SetEnabled(true);
    h->destroyOnEnter = true;
    HookDispatch::TriggerEnter(*go, other); // destroys the object mid-dispatch
    // Only go is checked from here on: h and p are empty as well, so reading their counters would
    // throw.
    EXPECT_FALSE(go);

    auto g2 = GameObject::Create("Typed");
    g2->AddComponent<Health>();
    int hits = 0;
    HookDispatch::ForEach<IDamageable>(*g2, [&](IDamageable& d) {
        d.Hit(1);
        ++hits;
    });
    EXPECT_EQ(hits, 1);
}

TEST_F(ObjectModelTest, LayersTagsAndFind) {
    auto go = GameObject::Create("Player");
    go->SetTag("Player");
    go->SetLayer(20);
    // Out of range, so it is logged and the earlier layer 20 stays in force.
    go->SetLayer(32);
    EXPECT_EQ(go->layer(), 20);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "outside 0 to 31"));
    auto child = GameObject::Create("Body");
    child->transform().SetParent(&go->transform());
    // Find takes a path of names parted by slashes, starting at a root object.
    EXPECT_TRUE(GameObject::Find("Player/Body") == child);
    EXPECT_TRUE(GameObject::FindWithTag("Player") == go);
    go->SetActive(false);
    EXPECT_FALSE(GameObject::Find("Player")) << "inactive objects are not found";
}

TEST_F(ObjectModelTest, ATypeNameClaimedTwiceIsReportedButBothTypesStillCopy) {
    auto t = TemplateLoader::LoadTemplate(R"({"name": "X", "components": [{"type": "Clash"}]})", "test");
    EXPECT_TRUE(t);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Clash' is claimed by two types"));
    auto go = GameObject::CreateTemplate("Both");
    go->AddComponent<first::Clash>();
    go->AddComponent<second::Clash>();
    // The copy must tell the two types apart by something other than the name they share, or one
    // of them would be missing.
    auto copy = Instantiate(go);
    EXPECT_TRUE(copy->GetComponent<first::Clash>());
    EXPECT_TRUE(copy->GetComponent<second::Clash>());
}

} // namespace
} // namespace rr::platform
