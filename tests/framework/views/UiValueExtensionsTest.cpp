/*
 * Checks that the value setters touch a widget only when needed and report through their bool
 * result whether they wrote. Text and numbers are compared with what the label shows, pictures are
 * set without comparing, and an empty widget reference gives false. The last test covers canvas
 * group states: SetState hands back the state it replaced, so a caller can keep it and pass it in
 * later to undo the change.
 */
#include "framework/views/UiValueExtensions.h"

#include "framework/views/CanvasGroupExtension.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace rr::framework {
namespace {

using platform::GameObject;
using platform::Ref;

class UiValueExtensionsTest : public test::EngineFixture {};

TEST_F(UiValueExtensionsTest, TextIsWrittenOnlyWhenItDiffers) {
    struct Case {
        const char* shown;
        const char* value;
        StringComparison comparison;
        bool writes;
        const char* after;
    };
    // The comparison decides both whether to write and which casing survives: "GOLD" over "Gold"
    // is written under Ordinal, but under OrdinalIgnoreCase it counts as equal and the label keeps
    // "Gold".
    const Case cases[] = {
        {"Gold", "Gold", StringComparison::Ordinal, false, "Gold"},
        {"Gold", "GOLD", StringComparison::Ordinal, true, "GOLD"},
        {"Gold", "GOLD", StringComparison::OrdinalIgnoreCase, false, "Gold"},
        {"Gold", "Silver", StringComparison::OrdinalIgnoreCase, true, "Silver"},
        {"", "", StringComparison::Ordinal, false, ""},
    };
    auto label = GameObject::Create("Label")->AddComponent<platform::Text>();
    for (const auto& c : cases) {
        // One label serves all the cases, so its text is reset first; otherwise a case would
        // compare with what the previous one left.
        label->SetText(c.shown);
        EXPECT_EQ(UiValueExtensions::SetValue(label, c.value, c.comparison), c.writes)
            << c.shown << "/" << c.value;
        EXPECT_EQ(label->text(), c.after);
    }
}

TEST_F(UiValueExtensionsTest, NumbersAndPictures) {
    auto object = GameObject::Create("Widget");
    Ref<platform::Text> label = object->AddComponent<platform::RichTextLabel>();
    EXPECT_TRUE(UiValueExtensions::SetValue(label, -42));
    EXPECT_EQ(label->text(), "-42");
    EXPECT_FALSE(UiValueExtensions::SetValue(label, -42));

    auto image = object->AddComponent<platform::Image>();
    auto icon = platform::Sprite::Create("Coin");
    EXPECT_TRUE(UiValueExtensions::SetValue(image, icon));
    EXPECT_TRUE(UiValueExtensions::SetValue(image, icon)); // pictures are not compared
    EXPECT_EQ(image->sprite(), icon);
    // The sprite alone would look the same after one write or two; the count shows that the
    // second, equal picture was set again.
    EXPECT_EQ(image->spriteSetCount(), 2);

    // Missing widgets write nothing.
    EXPECT_FALSE(UiValueExtensions::SetValue(Ref<platform::Text>(), "x", StringComparison::Ordinal));
    EXPECT_FALSE(UiValueExtensions::SetValue(Ref<platform::Text>(), 1));
    EXPECT_FALSE(UiValueExtensions::SetValue(Ref<platform::Image>(), icon));
}

TEST_F(UiValueExtensionsTest, CanvasGroupStateReadAndSwapped) {
    auto group = GameObject::Create("Panel")->AddComponent<platform::CanvasGroup>();
    EXPECT_EQ(CanvasGroupExtension::GetState(group),
              CanvasGroupExtension::CreateState(1.0f, true, true, false));

    const auto before = CanvasGroupExtension::SetState(group, 0.25f, false, true, true);
    EXPECT_EQ(before, CanvasGroupExtension::CreateState(1.0f, true, true, false));
    EXPECT_EQ(CanvasGroupExtension::GetState(group),
              CanvasGroupExtension::CreateState(0.25f, false, true, true));

    // This overload takes a whole state, so the saved value restores all four settings in one
    // call.
    CanvasGroupExtension::SetState(group, before);
    EXPECT_EQ(CanvasGroupExtension::GetState(group), before);

    // A default-made Ref points at nothing; reading and writing through it both answer Disabled.
    const Ref<platform::CanvasGroup> missing;
    EXPECT_EQ(CanvasGroupExtension::GetState(missing), CanvasGroupExtension::Disabled);
    EXPECT_EQ(CanvasGroupExtension::SetState(missing, 1.0f, true, true, true),
              CanvasGroupExtension::Disabled);
}

} // namespace
} // namespace rr::framework
