/*
 * Checks the rectangle arithmetic that the UI rests on, from anchors, pivots and sizes up to
 * canvases, safe area and scrolling. Most tests set a few inputs on a small parent and child and
 * compare the derived local position, rectangle or corners with worked numbers. Coordinates run
 * upwards, and a screen canvas maps one unit to one pixel with its origin at the bottom left.
 * Screen resolution and safe area are set through static calls, so they are state shared beyond a
 * single object. The last test covers label text and image properties.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Transform.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <limits>

namespace rr::platform {
namespace {

class RectTransformTest : public test::EngineFixture {
protected:
    // A null parent makes a root. SetParent gets false so the child keeps its local values instead
    // of its world position.
    Ref<RectTransform> Make(const std::string& name, Transform* parent, const Vector2& size) {
        auto go = GameObject::Create(name);
        if (parent) go->transform().SetParent(parent, false);
        auto r = go->AddComponent<RectTransform>();
        r->SetSizeDelta(size);
        return r;
    }
};

TEST_F(RectTransformTest, AnchorsPivotAndSize) {
    auto parent = Make("Parent", nullptr, {200, 100});
    auto child = Make("Child", &parent->transform(), {20, 10});
    // Centred anchors: the anchored position is the offset from the parent's centre.
    child->SetAnchoredPosition({5, -5});
    EXPECT_EQ(child->transform().localPosition(), Vector3(5, -5, 0));

    // Bottom-left anchors and pivot.
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({0, 0});
    child->SetPivot({0, 0});
    EXPECT_EQ(child->anchoredPosition(), Vector2(5, -5));
    // Changing anchors or pivot keeps the anchored position and moves the transform. The parent's
    // bottom-left corner is at (-100, -50) from its centre, and adding (5, -5) gives (-95, -55).
    EXPECT_EQ(child->transform().localPosition(), Vector3(-95, -55, 0));
    // The rectangle is measured from the pivot, so with the pivot at the bottom left it starts at
    // 0, 0.
    EXPECT_EQ(child->rect(), Rect(0, 0, 20, 10));

    // Stretched anchors add the parent's span to sizeDelta.
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({-20, -10});
    // 200 - 20 = 180 and 100 - 10 = 90.
    EXPECT_EQ(child->rect().size(), Vector2(180, 90));
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    EXPECT_FLOAT_EQ(child->rect().width, 50.0f);
    // The size is absolute but is stored relative to the anchors' span: 50 - 200 = -150.
    EXPECT_FLOAT_EQ(child->sizeDelta().x, -150.0f);
}

// The anchored position is the kept value and the local position is derived from it. The top-right
// anchor lies at (100, 50), giving (90, 40); after the resize it lies at (200, 150), giving (190,
// 140).
TEST_F(RectTransformTest, ChildrenKeepAnchoredPositionsWhenTheParentResizes) {
    auto parent = Make("Parent", nullptr, {200, 100});
    auto child = Make("Child", &parent->transform(), {20, 10});
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetAnchoredPosition({-10, -10});
    EXPECT_EQ(child->transform().localPosition(), Vector3(90, 40, 0));
    parent->SetSizeDelta({400, 300});
    EXPECT_EQ(child->anchoredPosition(), Vector2(-10, -10));
    EXPECT_EQ(child->transform().localPosition(), Vector3(190, 140, 0));

    // Moving the transform moves the anchored position.
    child->transform().SetLocalPosition({0, 0, 3});
    // The other direction works too: local (0, 0) is (-200, -150) from the anchor at (200, 150),
    // and z passes through unchanged.
    EXPECT_EQ(child->anchoredPosition(), Vector2(-200, -150));
    EXPECT_EQ(child->anchoredPosition3D(), Vector3(-200, -150, 3));
}

TEST_F(RectTransformTest, CanvasCoversTheScreenInPixels) {
    Screen::SetResolution(1080, 1920);
    auto go = GameObject::Create("Canvas");
    go->AddComponent<Canvas>();
    auto rect = go->GetComponent<RectTransform>();
    EXPECT_EQ(rect->rect().size(), Vector2(1080, 1920));
    auto corner = Make("Corner", &go->transform(), {100, 100});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({0, 0});
    // Index 0 is the bottom-left corner and index 2 the top-right.
    Vector3 corners[4];
    corner->GetWorldCorners(corners);
    EXPECT_EQ(corners[2], Vector3(1080, 1920, 0)); // top right of the screen
    // Pivot and anchors are both at the top right, so the 100 x 100 square reaches down to 1080 -
    // 100 and 1920 - 100.
    EXPECT_EQ(corners[0], Vector3(980, 1820, 0));

    Screen::SetResolution(720, 1280);
    // The frame step lets the canvas take over the new resolution before its size is read; the
    // anchored corner follows without being touched.
    StepFrames(1);
    EXPECT_EQ(rect->rect().size(), Vector2(720, 1280));
    corner->GetWorldCorners(corners);
    EXPECT_EQ(corners[2], Vector3(720, 1280, 0));
}

TEST_F(RectTransformTest, SafeAreaIsClippedToTheScreen) {
    Screen::SetResolution(1000, 2000);
    EXPECT_EQ(SafeArea::rect(), Rect(0, 0, 1000, 2000));
    SafeArea::Set({0, 100, 1000, 2000}); // a notch at the top runs off screen
    // The given area would end at 100 + 2000 = 2100, so its height is cut to 1900 to stop at the
    // screen's edge. The lower edge stays at 100.
    EXPECT_EQ(SafeArea::rect(), Rect(0, 100, 1000, 1900));
    // Anchors are the safe area's edges as fractions of the screen: 100 / 2000 = 0.05 at the
    // bottom.
    EXPECT_EQ(SafeArea::anchorMin(), Vector2(0, 0.05f));
    EXPECT_EQ(SafeArea::anchorMax(), Vector2(1, 1));
    SafeArea::Clear();
    EXPECT_EQ(SafeArea::rect().height, 2000.0f);
}

TEST_F(RectTransformTest, ScrollRectNormalisedPositions) {
    auto view = Make("View", nullptr, {100, 100});
    auto scroll = view->gameObject().AddComponent<ScrollRect>();
    auto content = Make("Content", &view->transform(), {300, 500});
    // Pinned by its top-left corner, the content rests at anchored (0, 0) when scrolled fully to
    // the left and top.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    std::vector<Vector2> heard;
    scroll->onValueChanged.AddListener([&](Vector2 v) { heard.push_back(v); });

    EXPECT_EQ(scroll->normalizedPosition(), Vector2(0, 1)); // left, top
    scroll->Scroll({-100, 200});
    // The content can travel 300 - 100 = 200 across and 500 - 100 = 400 down. Moved by (-100, 200)
    // it is halfway on both axes. Vertically 1 is the top, so scrolling down lowers the value.
    EXPECT_EQ(scroll->normalizedPosition(), Vector2(0.5f, 0.5f));
    scroll->Scroll({-1000, 1000}); // clamped at the far ends
    EXPECT_EQ(content->anchoredPosition(), Vector2(-200, 400));
    scroll->SetNormalizedPosition({0, 1});
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
    // Two scrolls and one direct set each give one notice; the clamped scroll still counts because
    // the content moved.
    EXPECT_EQ(heard.size(), 3u);

    scroll->vertical = false;
    scroll->Scroll({0, 50});
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
    // Content that fits reads 0.
    content->SetSizeDelta({50, 50});
    EXPECT_EQ(scroll->normalizedPosition(), Vector2(0, 0));
}

TEST_F(RectTransformTest, LabelsAndImages) {
    auto label = GameObject::Create("Label")->AddComponent<RichTextLabel>();
    label->SetText("<b>3</b> LVL <");
    // Setting the same text again is not counted as a change.
    label->SetText("<b>3</b> LVL <");
    // Only real tags are removed; the lone "<" at the end is kept as text.
    EXPECT_EQ(label->parsedText(), "3 LVL <");
    EXPECT_EQ(label->textChangeCount(), 1);
    label->richText = false;
    // Switching the flag is enough for the raw text to show, with no further SetText.
    EXPECT_EQ(label->parsedText(), "<b>3</b> LVL <");

    auto image = GameObject::Create("Image")->AddComponent<Image>();
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    // NaN ends up at 0, the empty end, while numbers above the range go to 1.
    EXPECT_EQ(image->fillAmount(), 0.0f);
    auto icon = Sprite::Create("Gold");
    image->SetSprite(icon);
    image->SetSprite(nullptr);
    EXPECT_FALSE(image->sprite());
    // Clearing the sprite with null counts as a set, the same as assigning one.
    EXPECT_EQ(image->spriteSetCount(), 2);
    // Graphics share the default material until given their own.
    auto other = GameObject::Create("Other")->AddComponent<Image>();
    EXPECT_EQ(image->material(), other->material());
    // Cloning first gives this image a material of its own, so the other image keeps the shared
    // one.
    image->SetMaterial(image->material()->Clone());
    EXPECT_NE(image->material(), other->material());
}

} // namespace
} // namespace rr::platform
