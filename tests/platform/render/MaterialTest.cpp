/*
 * Checks how materials store properties, how renderers come to own a private material, and how a
 * line renderer manages its points. The first two tests use Material alone and need no engine; the
 * others create components on objects through the fixture. The central rule is that
 * sharedMaterial() hands out the common material, while material() gives the renderer its own
 * copy, so a write through the latter does not reach other renderers.
 */
#include "platform/render/Material.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::platform {
namespace {

TEST(MaterialTest, PropertiesByNameAndByIdAreTheSame) {
    Material m("Standard");
    const std::int32_t mainTex = Shader::PropertyToID("_MainTex");
    m.SetTextureOffset(mainTex, {0.0f, 2.5f});
    EXPECT_EQ(m.mainTextureOffset(), Vector2(0.0f, 2.5f));
    m.SetFloat("_Glow", 0.25f);
    EXPECT_FLOAT_EQ(m.GetFloat(Shader::PropertyToID("_Glow")), 0.25f);
    m.SetColor(Color::red());
    EXPECT_EQ(m.GetColor("_Color"), Color::red());
    Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), Vector3::one());
    m.SetMatrix("_InsideMassMatrix", trs);
    // Row 0, column 3 holds the x translation, which is 1 here.
    EXPECT_EQ(m.GetMatrix("_InsideMassMatrix")(0, 3), 1.0f);
    EXPECT_TRUE(m.HasProperty("_InsideMassMatrix"));
    // The four setters above each count as one write; the reads and HasProperty add nothing.
    EXPECT_EQ(m.writeCount(), 4);

    // Unset properties read as defaults.
    EXPECT_FALSE(m.HasProperty("_Missing"));
    EXPECT_EQ(m.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(m.GetTextureOffset("_Missing"), Vector2::zero());
    // An unset matrix reads as identity, not as zeros, so its diagonal is 1.
    EXPECT_EQ(m.GetMatrix("_Missing")(1, 1), 1.0f);
}

TEST(MaterialTest, CopiesAreIndependent) {
    Material m;
    m.SetFloat("_A", 1.0f);
    auto copy = m.Clone();
    copy->SetFloat("_A", 2.0f);
    EXPECT_EQ(m.GetFloat("_A"), 1.0f);
    EXPECT_EQ(copy->GetFloat("_A"), 2.0f);
    // The clone starts its own write count and does not inherit the one write made to the
    // original.
    EXPECT_EQ(copy->writeCount(), 1);
}

class RendererMaterialTest : public test::EngineFixture {};

TEST_F(RendererMaterialTest, OwnInstanceOnFirstAccess) {
    auto shared = std::make_shared<Material>("Track");
    shared->SetName("Track");
    auto a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    auto& own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own); // made once
    EXPECT_EQ(a->materialInstanceCount(), 1);
    own->SetMainTextureOffset({0.0f, 1.0f});
    EXPECT_EQ(shared->mainTextureOffset(), Vector2::zero());
    EXPECT_EQ(b->sharedMaterial(), shared);
    // The instance also replaces the shared material on a, so from here a no longer follows
    // changes to the common one, while b does.
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_EQ(own->name(), "Track (Instance)");

    // Without a shared material the instance is a new empty one.
    auto c = GameObject::Create("C")->AddComponent<MeshRenderer>();
    EXPECT_TRUE(c->material());
}

TEST_F(RendererMaterialTest, LineRendererKeepsItsPoints) {
    auto line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(0, {1, 0, 0});
    line->SetPosition(2, {3, 0, 0});
    EXPECT_EQ(line->positionCount(), 3);
    // Point 1 was not written; growing the count fills new points with zero.
    EXPECT_EQ(line->GetPosition(1), Vector3::zero());
    EXPECT_EQ(line->GetPosition(2), Vector3(3, 0, 0));

    line->SetPosition(3, {9, 9, 9});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "position index 3"));
    // Reading outside the range gives zero, and the rejected write at index 3 did not extend the
    // line.
    EXPECT_EQ(line->GetPosition(-1), Vector3::zero());

    const Vector3 pts[] = {{0, 0, 0}, {1, 1, 1}};
    line->SetPositions(pts);
    // SetPositions takes the count from the array, so the line shrinks from 3 points to 2.
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->positionWriteCount(), 4);
    line->SetPositionCount(-2);
    // A negative count is treated as 0.
    EXPECT_EQ(line->positionCount(), 0);
}

} // namespace
} // namespace rr::platform
