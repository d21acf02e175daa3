/*
 * Records the hooks a component receives as its object is instantiated, activated, disabled and
 * destroyed, and compares their exact order. The recorder writes "object:hook" entries to a static
 * list, which the tests empty after each look so that a comparison covers only the latest step.
 * The template has an inactive child, which shows that waking and starting wait for the first
 * activation.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Instantiate.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::platform {
namespace {

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class Recorder : public Behaviour {
    RR_COMPONENT(Recorder)

public:
    bool destroySelfInUpdate = false;
    bool updatedAfterDestroy = false;
    void DeclareFields(FieldVisitor& f) override { f("destroySelfInUpdate", destroySelfInUpdate); }

protected:
    void Note(const char* hook) { Events().push_back(name() + ":" + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (destroySelfInUpdate) {
            // Destroy takes effect at the end of the frame: other components still get their
            // Update, and only then do OnDisable and OnDestroy follow.
            Destroy(Ref<GameObject>(&gameObject()));
            updatedAfterDestroy = gameObject().alive(); // still readable until the end of the frame
        }
    }
    // The suffix separates disabling the component, which leaves its object active, from
    // deactivating or destroying the object.
    void OnDisable() override { Note(gameObject().activeInHierarchy() ? "OnDisable(active)" : "OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class LifecycleTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Events().clear();
    }
    std::vector<std::string> Take() {
        auto e = Events();
        Events().clear();
        return e;
    }
    // A (active) with children B (inactive) and C (active); each has a Recorder.
    Ref<GameObject> MakeTemplate() {
        auto a = GameObject::CreateTemplate("A");
        auto b = GameObject::CreateTemplate("B");
        auto c = GameObject::CreateTemplate("C");
        b->transform().SetParent(&a->transform());
        c->transform().SetParent(&a->transform());
        // Only B's own flag is cleared, so activating A later does not wake B.
        b->SetActive(false);
        for (auto& o : {a, b, c})
            o->AddComponent<Recorder>();
        return a;
    }
};

using Strings = std::vector<std::string>;

TEST_F(LifecycleTest, TemplateInstantiatedActivatedDisabledAndDestroyed) {
    auto tmpl = MakeTemplate();
    EXPECT_TRUE(Take().empty()) << "templates never receive hooks";

    auto copy = Instantiate(tmpl);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "A(Clone)");
    EXPECT_EQ(Take(), (Strings{"A(Clone):Awake", "A(Clone):OnEnable", "C:Awake", "C:OnEnable"}));

    StepFrames(1);
    EXPECT_EQ(Take(), (Strings{"A(Clone):Start", "C:Start", "A(Clone):Update", "C:Update"}));

    auto b = copy->transform().Find("B");
    ASSERT_TRUE(b);
    b->gameObject().SetActive(true);
    EXPECT_EQ(Take(), (Strings{"B:Awake", "B:OnEnable"}));
    StepFrames(1);
    // B is the earlier child but updates after C, because it was first enabled a frame later.
    EXPECT_EQ(Take(), (Strings{"B:Start", "A(Clone):Update", "C:Update", "B:Update"}));

    auto rec = copy->GetComponent<Recorder>();
    rec->SetEnabled(false);
    rec->SetEnabled(true);
    EXPECT_EQ(Take(), (Strings{"A(Clone):OnDisable(active)", "A(Clone):OnEnable"}));

    copy->SetActive(false);
    EXPECT_EQ(Take(), (Strings{"A(Clone):OnDisable", "B:OnDisable", "C:OnDisable"}))
        << "OnDisable sees active-in-hierarchy already false";
    StepFrames(1);
    EXPECT_TRUE(Take().empty());
    copy->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"A(Clone):OnEnable", "B:OnEnable", "C:OnEnable"})) << "no second Awake";
    StepFrames(1);
    // The update order stays A, C, B although OnEnable has just run as A, B, C: reactivated
    // components return to their old places.
    EXPECT_EQ(Take(), (Strings{"A(Clone):Update", "C:Update", "B:Update"})) << "no second Start";

    auto cRec = b->gameObject().transform().parent()->Find("C")->GetComponent<Recorder>();
    cRec->destroySelfInUpdate = true;
    StepFrames(1);
    EXPECT_EQ(Take(), (Strings{"A(Clone):Update", "C:Update", "B:Update", "C:OnDisable", "C:OnDestroy"}));
    EXPECT_TRUE(cRec.get() == nullptr);
    // Of the two children only B is left, since destroying C also took it out of its parent.
    EXPECT_EQ(copy->transform().childCount(), 1u);
}

// The copy takes over the template's inactive state, so no hook runs, not even over a whole frame,
// until SetActive(true) wakes A and C.
TEST_F(LifecycleTest, InactiveInstanceWakesOnFirstActivation) {
    auto tmpl = MakeTemplate();
    tmpl->SetActive(false);
    auto copy = Instantiate(tmpl);
    EXPECT_TRUE(Take().empty());
    StepFrames(1);
    EXPECT_TRUE(Take().empty());
    copy->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"A(Clone):Awake", "A(Clone):OnEnable", "C:Awake", "C:OnEnable"}));
}

} // namespace
} // namespace rr::platform
