/*
 * Checks when destroyed objects stop being visible, in which order their hooks run and when their
 * memory is released. Destruction has two stages: handles read empty and OnDisable and OnDestroy
 * run first, while the C++ object is freed later at a safe point. `Mortal` writes its callbacks
 * into the shared `Log()` list, which shows the order; `SelfDestroyer` counts destructor calls,
 * which shows the release. Tests that compare whole lists clear the log between frames.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::platform {
namespace {

// Static, so entries survive from one test to the next unless SetUp clears them.
std::vector<std::string>& Log() {
    static std::vector<std::string> l;
    return l;
}

// Writes each callback as "name:callback" and can perform one action from inside Update, the point
// where changing the set of objects is most delicate.
class Mortal : public Behaviour {
    RR_COMPONENT(Mortal)

public:
    enum class InUpdate {
        Nothing,
        DestroyImmediateSelf,
        SpawnSibling,
        AddComponent
    } action = InUpdate::Nothing;
    int updates = 0;

protected:
    void Start() override { Log().push_back(name() + ":Start"); }
    void Update() override {
        ++updates;
        Log().push_back(name() + ":Update");
        switch (action) {
        case InUpdate::DestroyImmediateSelf:
            DestroyImmediate(Ref<GameObject>(&gameObject()));
            // Runs after the object was torn down, so it reads a member of a destroyed component.
            // This works because the memory stays until the callback has returned.
            Log().push_back("after destroy, alive=" + std::string(alive() ? "yes" : "no"));
            break;
        case InUpdate::SpawnSibling: {
            // Cleared first, so that one sibling is made and not one per frame.
            action = InUpdate::Nothing;
            auto o = GameObject::Create("Spawned");
            o->AddComponent<Mortal>();
            break;
        }
        case InUpdate::AddComponent:
            action = InUpdate::Nothing;
            gameObject().AddComponent<Mortal>();
            break;
        default:
            break;
        }
    }
    void OnDisable() override { Log().push_back(name() + ":OnDisable"); }
    void OnDestroy() override { Log().push_back(name() + ":OnDestroy"); }
};

// Counts its destructions, so a test can tell a torn-down component from released memory.
class SelfDestroyer : public Behaviour {
    RR_COMPONENT(SelfDestroyer)

public:
    // Raised by the destructor, not by OnDestroy, so it tells when memory is really given back.
    static int& Released() {
        static int released = 0;
        return released;
    }
    ~SelfDestroyer() override { ++Released(); }

    // What boot code, a callback or a test may call directly, outside any frame.
    void DestroyOwnObjectThenCarryOn() {
        DestroyImmediate(Ref<GameObject>(&gameObject()));
        ++callsFinished;
        // Changes a string member after the destruction; on freed memory this would be undefined
        // behaviour.
        note += " finished";
    }
    // Destroys the component alone, and its object stays.
    void DestroySelfThenCarryOn() {
        DestroyImmediate(Ref<Component>(this));
        ++callsFinished;
        note += " finished";
    }

    int callsFinished = 0;
    std::string note = "call";
};

class DestroyTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Log().clear();
    }
};

using Strings = std::vector<std::string>;

TEST_F(DestroyTest, DestroyImmediateFromItsOwnUpdateFinishesTheCallback) {
    auto go = GameObject::Create("Self");
    auto m = go->AddComponent<Mortal>();
    m->action = Mortal::InUpdate::DestroyImmediateSelf;
    StepFrames(1);
    // The log begins with "Self:Start"; dropping it leaves just what Update caused.
    Log().erase(Log().begin()); // Start
    EXPECT_EQ(Log(), (Strings{"Self:Update", "Self:OnDisable", "Self:OnDestroy", "after destroy, alive=no"}));
    EXPECT_FALSE(go);
    EXPECT_FALSE(m);
    // A further frame shows that the destroyed object leaves nothing behind that the update loop
    // would trip over.
    StepFrames(1);
}

TEST_F(DestroyTest, DeferredDestroyOfObjectsComponentsAndAfterADelay) {
    auto parent = GameObject::Create("P");
    auto child = GameObject::Create("C");
    child->transform().SetParent(&parent->transform());
    auto pm = parent->AddComponent<Mortal>();
    auto cm = child->AddComponent<Mortal>();
    EXPECT_TRUE(cm);
    // A second component of the same type on the parent, so destroying one must leave the other in
    // place.
    auto extra = parent->AddComponent<Mortal>();
    StepFrames(1);
    Log().clear();

    Destroy(extra);
    EXPECT_TRUE(extra) << "still there until the end of the frame";
    StepFrames(1);
    EXPECT_FALSE(extra);
    EXPECT_TRUE(pm);
    std::vector<Ref<Mortal>> all;
    parent->GetComponents(all);
    EXPECT_EQ(all.size(), 1u);

    Log().clear();
    Destroy(parent, 0.5f);
    // The delay is 0.5 s: at 0.4 s the parent still exists, at 0.6 s it is gone.
    StepSeconds(0.4);
    EXPECT_TRUE(parent);
    StepSeconds(0.2);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child) << "children go with their parent";
    EXPECT_FALSE(cm);
    ASSERT_GE(Log().size(), 4u);
    // Earlier entries are updates, so only the last four count. The whole tree is disabled before
    // anything in it is destroyed, and the parent comes before the child in both passes.
    EXPECT_EQ(Strings(Log().end() - 4, Log().end()),
              (Strings{"P:OnDisable", "C:OnDisable", "P:OnDestroy", "C:OnDestroy"}));
}

TEST_F(DestroyTest, ObjectsMadeDuringUpdateStartNextFrame) {
    auto go = GameObject::Create("Spawner");
    go->AddComponent<Mortal>()->action = Mortal::InUpdate::SpawnSibling;
    auto adder = GameObject::Create("Adder");
    adder->AddComponent<Mortal>()->action = Mortal::InUpdate::AddComponent;
    StepFrames(1);
    // Both Starts run before the first Update, and what was made during Update is absent from this
    // frame.
    EXPECT_EQ(Log(), (Strings{"Spawner:Start", "Adder:Start", "Spawner:Update", "Adder:Update"}));
    Log().clear();
    StepFrames(1);
    // The second "Adder:Start" belongs to the component added last frame, which shares its
    // object's name. Newcomers also update after the older components.
    EXPECT_EQ(Log(), (Strings{"Spawned:Start", "Adder:Start", "Spawner:Update", "Adder:Update",
                              "Spawned:Update", "Adder:Update"}));
}

TEST_F(DestroyTest, DestroyImmediateFromAComponentsOwnMethodOutsideAFrameFreesNothingUntilASafePoint) {
    SelfDestroyer::Released() = 0;
    auto go = GameObject::Create("Boot");
    auto c = go->AddComponent<SelfDestroyer>();
    // The raw pointer is needed because `c` reads empty after the call, while the test still has
    // to inspect the members.
    SelfDestroyer* raw = c.get();
    raw->DestroyOwnObjectThenCarryOn();
    EXPECT_FALSE(go) << "handles read empty at once";
    EXPECT_FALSE(c);
    EXPECT_EQ(raw->callsFinished, 1) << "the method finished on live memory";
    EXPECT_EQ(raw->note, "call finished");
    EXPECT_EQ(SelfDestroyer::Released(), 0);
    EXPECT_EQ(Engine::DestroyedAwaitingRelease(), 3u) << "the object, its Transform and the component";

    StepFrames(1);
    // One frame is enough: its end is a safe point, since no method of the component can still be
    // running.
    EXPECT_EQ(SelfDestroyer::Released(), 1) << "released at the end of the next frame";
    EXPECT_EQ(Engine::DestroyedAwaitingRelease(), 0u);
}

TEST_F(DestroyTest, DestroyImmediateOfItselfOutsideAFrameIsReleasedByAnExplicitCollectOrReset) {
    SelfDestroyer::Released() = 0;
    auto go = GameObject::Create("Holder");
    auto c = go->AddComponent<SelfDestroyer>();
    SelfDestroyer* raw = c.get();
    raw->DestroySelfThenCarryOn();
    EXPECT_TRUE(go);
    EXPECT_FALSE(c);
    // The memory is still held at this moment, so the lookup has to skip components that are
    // already torn down.
    EXPECT_FALSE(go->GetComponent<SelfDestroyer>()) << "a torn-down component is not found";
    EXPECT_EQ(raw->callsFinished, 1);
    EXPECT_EQ(SelfDestroyer::Released(), 0);
    Engine::CollectDestroyed();
    EXPECT_EQ(SelfDestroyer::Released(), 1);

    auto other = GameObject::Create("Other")->AddComponent<SelfDestroyer>();
    other.get()->DestroyOwnObjectThenCarryOn();
    // Still 1 from the first half: the second component is torn down but waits for its release.
    EXPECT_EQ(SelfDestroyer::Released(), 1);
    Engine::Reset();
    EXPECT_EQ(SelfDestroyer::Released(), 2) << "Reset is a safe point";
}

TEST_F(DestroyTest, TransformCannotBeDestroyedAlone) {
    auto go = GameObject::Create("T");
    // The request is refused with an error in the log, and the object keeps its Transform.
    DestroyImmediate(Ref<Component>(&go->transform()));
    EXPECT_TRUE(go);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Transform"));
}

} // namespace
} // namespace rr::platform
