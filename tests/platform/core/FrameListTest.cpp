// The per-hook frame lists, the start queue, the wake queue and the scenes' root lists: the edge
// cases of the structures behind the lifecycle rules.
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::platform {
namespace {

std::vector<std::string>& Trace() {
    static std::vector<std::string> t;
    return t;
}

// Only LateUpdate (and Start): never listed for FixedUpdate or Update.
class LateOnly : public Behaviour {
    RR_COMPONENT(LateOnly)

protected:
    void Start() override { Trace().push_back(name() + ":Start"); }
    void LateUpdate() override { Trace().push_back(name() + ":Late"); }
};

// Every per-frame hook, recorded.
class AllHooks : public Behaviour {
    RR_COMPONENT(AllHooks)

protected:
    void Awake() override { Trace().push_back(name() + ":Awake"); }
    void Start() override { Trace().push_back(name() + ":Start"); }
    void FixedUpdate() override { Trace().push_back(name() + ":Fixed"); }
    void Update() override { Trace().push_back(name() + ":Update"); }
    void LateUpdate() override { Trace().push_back(name() + ":Late"); }
};

// A subclass without its own RR_COMPONENT: its hooks are still found (by calling them).
class UnmarkedUpdate : public LateOnly {
protected:
    void Update() override { Trace().push_back(name() + ":Update"); }
};

// In its Update, acts on other components of the same list.
class Meddler : public Behaviour {
    RR_COMPONENT(Meddler)

public:
    Ref<AllHooks> destroyIt, disableIt, enableIt;
    Ref<GameObject> addTo;

protected:
    void Update() override {
        Trace().push_back("Meddler:Update");
        if (destroyIt) DestroyImmediate(Ref<Component>(destroyIt));
        if (disableIt) disableIt->SetEnabled(false);
        if (enableIt) enableIt->SetEnabled(true);
        if (GameObject* go = addTo.get()) go->AddComponent<AllHooks>();
        destroyIt = {};
        disableIt = {};
        enableIt = {};
        addTo = {};
    }
};

// In its Start, destroys another component still waiting for its Start.
class StartKiller : public Behaviour {
    RR_COMPONENT(StartKiller)

public:
    Ref<AllHooks> victim;

protected:
    void Start() override {
        Trace().push_back("StartKiller:Start");
        if (victim) DestroyImmediate(Ref<Component>(victim));
    }
};

class FrameListTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Trace().clear();
        SetFrameDelta(0.02); // one fixed step per frame
    }
    std::vector<std::string> Take() {
        auto t = Trace();
        Trace().clear();
        return t;
    }
};

using Strings = std::vector<std::string>;

TEST_F(FrameListTest, TypesGetOnlyTheHooksTheyHave) {
    GameObject::Create("L")->AddComponent<LateOnly>();
    GameObject::Create("U")->AddComponent<UnmarkedUpdate>();
    StepFrames(2);
    EXPECT_EQ(Take(), (Strings{"L:Start", "U:Start", "U:Update", "L:Late", "U:Late", "U:Update", "L:Late",
                               "U:Late"}));
}

TEST_F(FrameListTest, AListChangedDuringItsOwnWalk) {
    auto meddler = GameObject::Create("M")->AddComponent<Meddler>();
    auto a = GameObject::Create("A")->AddComponent<AllHooks>();
    auto b = GameObject::Create("B")->AddComponent<AllHooks>();
    auto c = GameObject::Create("C")->AddComponent<AllHooks>();
    auto d = GameObject::Create("D")->AddComponent<AllHooks>();
    d->SetEnabled(false);
    StepFrames(1);
    Take();

    // Later in the Update list: A destroyed, B disabled, D enabled (never started: it starts next
    // frame), and a new component on C's object that starts next frame too.
    meddler->destroyIt = a;
    meddler->disableIt = b;
    meddler->enableIt = d;
    meddler->addTo = Ref<GameObject>(&c->gameObject());
    StepFrames(1);
    EXPECT_EQ(Take(),
              (Strings{"A:Fixed", "B:Fixed", "C:Fixed", "Meddler:Update", "C:Awake", "C:Update", "C:Late"}));
    StepFrames(1);
    EXPECT_EQ(Take(), (Strings{"D:Start", "C:Start", "C:Fixed", "D:Fixed", "C:Fixed", "Meddler:Update",
                               "C:Update", "D:Update", "C:Update", "C:Late", "D:Late", "C:Late"}));
    EXPECT_FALSE(a);

    // Re-enabled after the lists were compacted: back in its old place, no second Start.
    b->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(Take(), (Strings{"B:Fixed", "C:Fixed", "D:Fixed", "C:Fixed", "Meddler:Update", "B:Update",
                               "C:Update", "D:Update", "C:Update", "B:Late", "C:Late", "D:Late", "C:Late"}));
}

TEST_F(FrameListTest, ComponentsLeaveTheStartQueueInAnyOrder) {
    // Made outside a frame and destroyed before their Start: first, middle and last of the queue.
    std::vector<Ref<AllHooks>> made;
    for (const char* n : {"P", "Q", "R", "S", "T"})
        made.push_back(GameObject::Create(n)->AddComponent<AllHooks>());
    Take();
    DestroyImmediate(Ref<Component>(made[4]));
    DestroyImmediate(Ref<Component>(made[0]));
    DestroyImmediate(Ref<Component>(made[2]));
    // A Start that destroys one still waiting in the same pass.
    auto killer = GameObject::Create("K")->AddComponent<StartKiller>();
    auto late = GameObject::Create("V")->AddComponent<AllHooks>();
    killer->victim = late;
    Take();
    StepFrames(1);
    EXPECT_EQ(Take(), (Strings{"Q:Start", "S:Start", "StartKiller:Start", "Q:Fixed", "S:Fixed", "Q:Update",
                               "S:Update", "Q:Late", "S:Late"}));
}

TEST_F(FrameListTest, TemplateComponentsWakeOnceEachInOrder) {
    auto original = GameObject::CreateTemplate("Tpl");
    auto child = GameObject::CreateTemplate("Child");
    child->transform().SetParent(&original->transform());
    for (int i = 0; i < 3; ++i) {
        original->AddComponent<AllHooks>();
        child->AddComponent<AllHooks>();
    }
    Instantiate(original);
    EXPECT_EQ(Take(), (Strings{"Tpl(Clone):Awake", "Tpl(Clone):Awake", "Tpl(Clone):Awake", "Child:Awake",
                               "Child:Awake", "Child:Awake"}));
}

TEST_F(FrameListTest, RootsKeepTheirOrderAsOthersLeave) {
    std::vector<Ref<GameObject>> roots;
    for (const char* n : {"R0", "R1", "R2", "R3", "R4", "R5"})
        roots.push_back(GameObject::Create(n));
    auto names = [] {
        std::vector<Ref<GameObject>> out;
        SceneManager::GetActiveScene().GetRootGameObjects(out);
        Strings s;
        for (auto& r : out)
            s.push_back(r->name());
        return s;
    };
    DestroyImmediate(roots[1]);
    DestroyImmediate(roots[3]);
    EXPECT_EQ(names(), (Strings{"R0", "R2", "R4", "R5"}));
    EXPECT_EQ(roots[4]->transform().GetSiblingIndex(), 2);
    // Moving one after holes were left, then removing another and parenting one away.
    roots[5]->transform().SetSiblingIndex(0);
    DestroyImmediate(roots[0]);
    roots[2]->transform().SetParent(&roots[4]->transform());
    EXPECT_EQ(names(), (Strings{"R5", "R4"}));
    roots[2]->transform().SetParent(nullptr);
    EXPECT_EQ(names(), (Strings{"R5", "R4", "R2"}));
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 3u);

    // An unloaded scene takes all of its roots with it, from the last one.
    const Scene other = SceneManager::CreateScene("Other");
    for (auto& r : roots)
        if (r) SceneManager::MoveGameObjectToScene(r, other);
    ASSERT_TRUE(SceneManager::UnloadSceneAsync(other));
    StepFrames(1);
    for (auto& r : roots)
        EXPECT_FALSE(r);
}

} // namespace
} // namespace rr::platform
