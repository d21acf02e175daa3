/*
 * Checks that copying a template, a live object, a single component or an asset carries over the
 * declared fields, and that JSON templates load to the same result as ones built in code. One
 * Linker hierarchy is made both ways and judged by the same helper: references inside the copied
 * part must point at the copy, while references outside it and shared assets must stay as they
 * were. The fixture registers the outside template and the asset first, because the JSON finds
 * them by resource path. Broken JSON is checked through the messages it logs.
 */
#include "platform/core/Instantiate.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneDump.h"
#include "platform/core/TemplateLoader.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::platform {
namespace {

class Tuning : public Asset {
    RR_ASSET(Tuning)

public:
    float power = 1.0f;
    void DeclareFields(FieldVisitor& f) override { f("power", power); }
};

// The values have a gap, so the 2 in the JSON can only mean Angry as a value, not as a position in
// the list.
enum class Mood : std::uint8_t { Calm = 0, Angry = 2 };

struct Waypoint {
    Vector3 at;
    Ref<Transform> marker;
    // Declaring fields on a plain struct lets the copy and the JSON loader reach a reference
    // nested inside a vector element.
    void DeclareFields(FieldVisitor& f) {
        f("at", at);
        f("marker", marker);
    }
};

class Linker : public Behaviour {
    RR_COMPONENT(Linker)

public:
    Ref<Linker> peer;            // inside the hierarchy
    Ref<Transform> wheel;        // inside, a child's transform
    Ref<GameObject> outside;     // an object outside the hierarchy
    std::vector<Waypoint> route; // nested structs with references
    std::shared_ptr<Tuning> tuning;
    Mood mood = Mood::Calm;
    std::int64_t big = 0;
    std::string label;
    std::vector<float> weights;
    Color tint;
    AnimationCurve curve;
    // Left out of DeclareFields, so a copy of a live object does not take over its 1; the copy's
    // own Awake has to set it.
    int awakePeerSeen = 0;

    void DeclareFields(FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("peer", peer);
        f("wheel", wheel);
        f("outside", outside);
        f("route", route);
        f("tuning", tuning);
        f("mood", mood);
        f("big", big);
        f("label", label);
        f("weights", weights);
        f("tint", tint);
        f("curve", curve);
    }

protected:
    void Awake() override { awakePeerSeen = peer ? 1 : 0; }
};

class InstantiateTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Another template outside the copied hierarchy (as a spawned effect would be).
        outsider = GameObject::CreateTemplate("Outsider");
        Resources::Add("Props/Outsider", outsider);
        tuning = std::make_shared<Tuning>();
        tuning->power = 7.5f;
        // The member and the registered path lead to the same object, which lets ExpectRemapped
        // compare pointers for both the code and the JSON template.
        Resources::Add("Tunings/Fast", std::shared_ptr<Asset>(tuning));
    }

    // Car with a Linker; child Wheel with a Linker pointing back at the car's.
    Ref<GameObject> BuildInCode() {
        auto car = GameObject::CreateTemplate("Car");
        auto wheel = GameObject::CreateTemplate("Wheel");
        wheel->transform().SetParent(&car->transform());
        wheel->transform().SetLocalPosition({1, 0, 2});
        auto a = car->AddComponent<Linker>();
        auto b = wheel->AddComponent<Linker>();
        // The two Linkers refer to each other, so one of the references must point to a component
        // that comes later in the copy.
        a->peer = b;
        a->wheel = Ref<Transform>(&wheel->transform());
        a->outside = outsider;
        a->route = {{{1, 2, 3}, Ref<Transform>(&wheel->transform())}, {{4, 5, 6}, {}}};
        a->tuning = tuning;
        a->mood = Mood::Angry;
        // 2^40 does not fit in 32 bits, so a narrowing on the way would show. The JSON spells it
        // 1099511627776.
        a->big = 1LL << 40;
        a->label = "front";
        a->weights = {0.25f, 0.5f};
        a->tint = Color(1, 0, 0, 0.5f);
        // Runs from (0, 0) to (1, 2), a slope of 2, which is why the JSON keys carry tangents of 2
        // and Evaluate(0.5) gives 1.
        a->curve = AnimationCurve::Linear(0, 0, 1, 2);
        b->peer = a;
        b->SetEnabled(false);
        return car;
    }

    // Must stay in step with BuildInCode: the same helper checks both, and their dumps are
    // compared as a whole. The route gives one position as an array and one as an x/y/z object, so
    // both spellings are read.
    static constexpr const char* kJson = R"({
        "name": "Car",
        "components": [{"type": "Linker", "fields": {
            "peer": {"ref": "Wheel"}, "wheel": {"ref": "Wheel", "component": "Transform"},
            "outside": {"resource": "Props/Outsider"},
            "route": [{"at": [1, 2, 3], "marker": {"ref": "Wheel"}}, {"at": {"x": 4, "y": 5, "z": 6}}],
            "tuning": "Tunings/Fast", "mood": 2, "big": 1099511627776, "label": "front",
            "weights": [0.25, 0.5], "tint": [1, 0, 0, 0.5], "curve": [[0, 0, 2, 2], [1, 2, 2, 2]]}}],
        "children": [{"name": "Wheel", "transform": {"localPosition": [1, 0, 2]},
                      "components": [{"type": "Linker", "enabled": false, "fields": {"peer": {"ref": ""}}}]}]
    })";

    void ExpectRemapped(const Ref<GameObject>& copy) {
        // A failed ASSERT leaves only this helper; the calling test carries on, so code after the
        // call still runs with whatever copy it has.
        ASSERT_TRUE(copy);
        auto a = copy->GetComponent<Linker>();
        auto wheel = copy->transform().Find("Wheel");
        ASSERT_TRUE(a && wheel);
        auto b = wheel->GetComponent<Linker>();
        ASSERT_TRUE(b);
        EXPECT_TRUE(a->peer == b) << "a reference inside the hierarchy points at the copy";
        EXPECT_TRUE(b->peer == a);
        EXPECT_TRUE(a->wheel == wheel);
        EXPECT_TRUE(a->route.at(0).marker == wheel);
        EXPECT_FALSE(a->route.at(1).marker);
        EXPECT_EQ(a->route.at(1).at, Vector3(4, 5, 6));
        EXPECT_TRUE(a->outside == outsider) << "a reference outside the hierarchy is kept";
        EXPECT_EQ(a->tuning, tuning) << "shared assets stay shared";
        EXPECT_EQ(a->mood, Mood::Angry);
        EXPECT_EQ(a->big, 1LL << 40);
        EXPECT_EQ(a->label, "front");
        EXPECT_EQ(a->weights, (std::vector<float>{0.25f, 0.5f}));
        EXPECT_FLOAT_EQ(a->tint.a, 0.5f);
        EXPECT_FLOAT_EQ(a->curve.Evaluate(0.5f), 1.0f);
        EXPECT_FALSE(b->enabled());
        EXPECT_EQ(a->awakePeerSeen, 1) << "fields are in place before Awake";
        EXPECT_EQ(wheel->localPosition(), Vector3(1, 0, 2));
    }

    Ref<GameObject> outsider;
    std::shared_ptr<Tuning> tuning;
};

TEST_F(InstantiateTest, InsideReferencesPointAtTheCopyOutsideOnesAreKept) {
    auto tmpl = BuildInCode();
    auto copy = Instantiate(tmpl, Vector3{5, 0, 0}, Quaternion::identity());
    ExpectRemapped(copy);
    EXPECT_EQ(copy->transform().position(), Vector3(5, 0, 0));
    // The wheel keeps its local (1, 0, 2), which under a car at (5, 0, 0) gives (6, 0, 2).
    EXPECT_EQ(copy->transform().Find("Wheel")->position(), Vector3(6, 0, 2));

    // A copy of a live copy remaps onto the second copy, not the first.
    auto second = Instantiate(copy);
    ExpectRemapped(second);
    EXPECT_FALSE(second->GetComponent<Linker>()->peer == copy->GetComponent<Linker>()->peer);
}

TEST_F(InstantiateTest, JsonAuthoredTemplateGivesTheSameResult) {
    Resources::RegisterTemplateJson("Cars/Car", kJson);
    auto fromJson = Resources::Load<GameObject>("Cars/Car");
    ASSERT_TRUE(fromJson);
    EXPECT_TRUE(fromJson->isTemplate());
    auto copy = Instantiate(fromJson);
    ExpectRemapped(copy);

    auto fromCode = Instantiate(BuildInCode());
    EXPECT_EQ(SceneDump::Dump(*fromCode), SceneDump::Dump(*copy));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(InstantiateTest, ComponentTemplateGivesTheMatchingComponentOfTheCopy) {
    auto tmpl = BuildInCode();
    // Instantiating a component copies the object it sits on. Here that is the wheel alone, so the
    // car's Linker is not part of the copy and the peer still points into the template.
    auto wheelLinker = tmpl->transform().Find("Wheel")->GetComponent<Linker>();
    Ref<Linker> copy = Instantiate(wheelLinker);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->gameObject().name(), "Wheel(Clone)");
    EXPECT_TRUE(copy->peer == tmpl->GetComponent<Linker>()) << "its peer lay outside what was copied";
}

TEST_F(InstantiateTest, BrokenTemplatesAreLoggedAndGiveEmpty) {
    struct Case {
        const char* json;
        const char* logged;
        // True where the text does not parse to a JSON object at all. The other mistakes are
        // logged, but a template still comes back without the faulty part.
        bool empty;
    };
    // The second case pins the reported position: on its second line the leading space is column
    // 1, the opening bracket column 16 and the stray brace column 17.
    const Case cases[] = {
        {"{not json", "invalid JSON", true},
        {"{\"name\": \"X\",\n \"components\": [}",
         "test: invalid JSON: [json.exception.parse_error.101] parse error at line 2, column 17", true},
        {"[1, 2]", "top level must be a JSON object", true},
        {R"({"name": "X", "components": [{"type": "NoSuchType"}]})", "unknown component type 'NoSuchType'",
         false},
        {R"({"name": "X", "colour": 3})", "unknown member 'colour'", false},
        {R"({"name": "X", "components": [{"type": "Linker", "fields": {"speeed": 1}}]})",
         "unknown field 'speeed'", false},
        {R"({"name": "X", "components": [{"type": "Linker", "fields": {"label": 5}}]})",
         "field 'label' should be a string", false},
        {R"({"name": "X", "components": [{"type": "Linker", "fields": {"peer": {"ref": "Nope"}}}]})",
         "no object at 'Nope'", false},
        {R"({"name": "X", "components": [{"type": "Linker", "fields": {"tuning": "Tunings/None"}}]})",
         "no asset at 'Tunings/None'", false},
    };
    for (const Case& c : cases) {
        // Without this, a message from an earlier case could satisfy the check of a later one.
        log.Clear();
        auto t = TemplateLoader::LoadTemplate(c.json, "test");
        EXPECT_EQ(!t, c.empty) << c.json;
        EXPECT_TRUE(log.Contains(c.logged)) << c.json;
    }
    EXPECT_FALSE(Resources::Load<GameObject>("No/Such/Path"));
    // A and B lie under the folder. EngineX only shares the leading text, and the last path is the
    // folder's own name, so 2 of the 4 are found.
    for (const char* p : {"Parts/Engine/B", "Parts/Engine/A", "Parts/EngineX/C", "Parts/Engine"}) {
        Resources::RegisterTemplateJson(p, R"({"name": "Part"})");
    }
    std::vector<Ref<GameObject>> parts;
    Resources::LoadAll<GameObject>("Parts/Engine", parts);
    EXPECT_EQ(parts.size(), 2u) << "only what lies under the folder";
    EXPECT_FALSE(Resources::Load<Tuning>("No/Such/Path"));
}

TEST_F(InstantiateTest, AssetsCopyByTheirFieldsAndLoadFromJson) {
    auto copy = Instantiate(tuning);
    ASSERT_TRUE(copy);
    // These are pointers: the copy must be a separate object, with its power brought over by the
    // declared field.
    EXPECT_NE(copy, tuning);
    EXPECT_FLOAT_EQ(copy->power, 7.5f);

    Resources::RegisterAssetJson("Tunings/Slow",
                                 R"({"type": "Tuning", "name": "slow", "fields": {"power": 0.5}})");
    auto slow = Resources::Load<Tuning>("Tunings/Slow");
    ASSERT_TRUE(slow);
    EXPECT_FLOAT_EQ(slow->power, 0.5f);
    EXPECT_EQ(slow->resourcePath(), "Tunings/Slow");
    EXPECT_FALSE(Resources::Load<Linker>("Tunings/Slow")) << "a path of another kind gives empty";

    // Where a path string looks up a registered asset, an object with a type builds one in place.
    // It was never registered, so its resource path is empty.
    auto inline_ = TemplateLoader::LoadTemplate(
        R"({"components": [{"type": "Linker", "fields": {"tuning": {"type": "Tuning", "fields": {"power": 3}}}}]})",
        "test");
    ASSERT_TRUE(inline_);
    auto linker = inline_->GetComponent<Linker>();
    ASSERT_TRUE(linker && linker->tuning);
    EXPECT_FLOAT_EQ(linker->tuning->power, 3.0f);
    EXPECT_TRUE(linker->tuning->resourcePath().empty());
}

} // namespace
} // namespace rr::platform
