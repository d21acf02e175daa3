/*
 * Loads object templates from JSON text, instantiates them and checks that the authored values
 * arrive in the components of the copies. One template covers animation, IK, material and particle
 * fields, the other a small UI row. Both tests follow the same path: LoadTemplate parses the text,
 * Instantiate makes live objects from the result, and the checks read those copies, not the
 * template. The UI test also needs its sprite registered and one frame stepped before positions
 * can be read.
 */
#include "platform/core/Instantiate.h"
#include "platform/core/Resources.h"
#include "platform/core/TemplateLoader.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/FullBodyBipedIK.h"
#include "platform/render/MeshAnimationPlayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::platform {
namespace {

// The visual components load from authored JSON and copy with their references remapped.
class AuthoringTest : public test::EngineFixture {};

// The effector names its bone with a "ref" to the child "Hand", which is declared further down in
// the same text. The emission rate is 0, so the particle count in the test depends on Emit alone,
// and simulationSpace is given as the number 1, which loads as World.
constexpr const char* kZombie = R"({
  "name": "HugeZombie",
  "components": [
    {"type": "Animator", "fields": {"states": [
        {"name": "Idle"},
        {"name": "Attack", "length": 0.5, "loop": false, "trigger": "Attack",
         "events": [{"functionName": "AttackEnd", "time": 0.4}]}]}},
    {"type": "FullBodyBipedIK", "fields": {"solver": {"IKPositionWeight": 0.5,
        "effectors": [{"bone": {"ref": "Hand"}, "positionWeight": 1}]}}},
    {"type": "MeshRenderer", "fields": {"sharedMaterial": {"type": "Material", "name": "Skin",
        "fields": {"shaderName": "Mobile", "floats": [{"name": "_Glow", "value": 0.5}]}}}},
    {"type": "ParticleSystem", "fields": {"rateOverTime": 0, "maxParticles": 3, "simulationSpace": 1}}
  ],
  "children": [
    {"name": "Hand", "transform": {"localPosition": [1, 0, 0]}},
    {"name": "Model", "components": [{"type": "MeshAnimationPlayer",
        "fields": {"clips": [{"name": "Walk", "length": 1, "loop": true}], "finishedEventMethod": "OnAnimationFinished"}}]}
  ]
})";

TEST_F(AuthoringTest, ZombieTemplateLoadsAndCopies) {
    auto templ = TemplateLoader::LoadTemplate(kZombie, "test");
    ASSERT_TRUE(templ);
    auto a = Instantiate(templ);
    // Two copies of one template make it possible to tell a remapped reference from one that still
    // points at the template or at the other copy.
    auto b = Instantiate(templ);
    ASSERT_TRUE(a && b);

    auto animator = a->GetComponent<Animator>();
    ASSERT_EQ(animator->states.size(), 2u);
    EXPECT_EQ(animator->states[1].trigger, "Attack");
    EXPECT_FLOAT_EQ(animator->states[1].events[0].time, 0.4f);

    auto ik = b->GetComponent<FullBodyBipedIK>();
    EXPECT_FLOAT_EQ(ik->solver.IKPositionWeight, 0.5f);
    EXPECT_EQ(ik->solver.effectors[0].bone, b->transform().Find("Hand")); // the copy's own bone

    auto renderer = a->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer->sharedMaterial());
    // The JSON gives the property only by name, while lookups go through an id, so this read works
    // only if loading derived the id.
    EXPECT_FLOAT_EQ(renderer->sharedMaterial()->GetFloat("_Glow"), 0.5f); // id filled from the name

    auto ps = a->GetComponent<ParticleSystem>();
    EXPECT_EQ(ps->simulationSpace, ParticleSystemSimulationSpace::World);
    ps->Emit(10);
    // Ten were requested, but maxParticles of 3 caps what is alive.
    EXPECT_EQ(ps->particleCount(), 3);

    auto player = a->transform().Find("Model")->GetComponent<MeshAnimationPlayer>();
    EXPECT_EQ(player->currentClipName(), "Walk");
    EXPECT_EQ(player->finishedEventMethod, "OnAnimationFinished");
}

constexpr const char* kPanel = R"({
  "name": "Panel",
  "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [300, 50]}},
    {"type": "HorizontalLayoutGroup", "fields": {"spacing": 10, "padding": {"left": 5}}}
  ],
  "children": [
    {"name": "A", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}}]},
    {"name": "B", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}},
                                 {"type": "Button", "fields": {"interactable": false}}]},
    {"name": "C", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}},
                                 {"type": "Image", "fields": {"sprite": "Sprites/Gold", "fillAmount": 0.5}}]}
  ]
})";

TEST_F(AuthoringTest, UiTemplateLaysOutAfterInstantiate) {
    auto gold = Sprite::Create("Gold", {0, 0, 64, 64});
    // The path must match the string in C's Image field, which is how the loaded component finds
    // this sprite.
    Resources::Add("Sprites/Gold", gold);
    auto templ = TemplateLoader::LoadTemplate(kPanel, "test");
    ASSERT_TRUE(templ);
    auto panel = Instantiate(templ);
    StepFrames(1);
    auto c = panel->transform().Find("C")->GetComponent<RectTransform>();
    // The left padding is 5, and A and B each take 40 plus 10 spacing, so C starts at 105. Adding
    // half its width of 40 puts its centre at 125; y is -20, half its height below the top.
    EXPECT_EQ(c->anchoredPosition(), Vector2(5 + 50 + 50 + 20, -20));
    auto image = c->GetComponent<Image>();
    EXPECT_EQ(image->sprite(), gold); // sprites are shared assets by path
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    auto button = panel->transform().Find("B")->GetComponent<Button>();
    // Click reports false because the template sets interactable to false on B.
    EXPECT_FALSE(button->Click());
}

} // namespace
} // namespace rr::platform
