/*
 * Checks small visual components by stepping a fixed frame time and reading scales, enabled flags,
 * offsets and sizes. The fixture sets a hundredth of a second per frame, and tests that need other
 * steps replace it before they create their component. Expected values follow from frames times
 * delta, and from the time scale where a test changes it. The helpers build child objects and
 * rectangles, since layout and canvas code works from the parent chain and from RectTransform
 * sizes.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Time.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "ui/effects/BackgroundMovementEffect.h"
#include "ui/effects/Blink.h"
#include "ui/effects/ButtonScaleAnimator.h"
#include "ui/effects/CanvasHelper.h"
#include "ui/effects/SetCarInChapter.h"
#include "ui/effects/WidthHeightCopyFromChilds.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::ui {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

class UiEffectsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SetFrameDelta(0.01);
    }
    static Ref<GameObject> Child(GameObject& parent, const std::string& name) {
        auto child = GameObject::Create(name);
        child->transform().SetParent(&parent.transform(), false);
        return child;
    }
    static Ref<platform::RectTransform> Rect(GameObject& object, const Vector2& size) {
        // Reuses a rectangle the object already has, so calling this again on one object changes
        // its size and adds no second component.
        auto rect = object.GetComponent<platform::RectTransform>();
        if (!rect) rect = object.AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }
};

TEST_F(UiEffectsTest, AButtonSqueezesOnPressAndAQuickReleaseSnapsToPressedFirst) {
    auto button = GameObject::Create("Button");
    auto animator = button->AddComponent<ButtonScaleAnimator>();
    // With straight easing, half the time means half the way, which is what makes 0.95 the
    // expected scale.
    animator->pressEase.ease = platform::Ease::Linear;
    animator->releaseEase.ease = platform::Ease::Linear;
    const auto scale = [&] { return button->transform().localScale().x; };

    platform::UiEvents::PointerDown(*button);
    // Four frames are 0.04 of a 0.08 second press from 1 to 0.9, so the scale stands at 0.95.
    StepFrames(4); // half the press
    EXPECT_NEAR(scale(), 0.95f, 1e-4f);
    platform::UiEvents::PointerUp(*button);
    // No frame has passed since the release, so the jump from 0.95 to 0.9 is made inside the
    // pointer event. The release then grows from the full pressed scale however short the press
    // was.
    EXPECT_NEAR(scale(), 0.9f, 1e-6f) << "snapped to the pressed scale";
    StepFrames(1);
    EXPECT_GT(scale(), 0.9f);
    StepFrames(14);
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_FALSE(animator->tweenerCore()->IsActive());

    // Another target, animated by its curve.
    auto target = Child(*button, "Face");
    // From here the press scales the child, and the button's own scale must stay at 1.
    animator->target = Ref<platform::Transform>(&target->transform());
    animator->pressEase.enabledAnimationCurve = true;
    // A straight curve from 0 to 1 ends where the easing did, so eight frames again reach 0.9.
    animator->pressEase.animationCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    platform::UiEvents::PointerDown(*button);
    StepFrames(8);
    EXPECT_NEAR(target->transform().localScale().y, 0.9f, 1e-6f);
    EXPECT_EQ(scale(), 1.0f);
}

TEST_F(UiEffectsTest, ABlinkingLabelShowsTwoSecondsThenAlternatesEverySecond) {
    SetFrameDelta(0.0625); // exact in binary: the timer runs out just after each whole second
    auto label = GameObject::Create("Label");
    auto text = label->AddComponent<platform::Text>();
    label->AddComponent<Blink>();
    std::string seen;
    for (int i = 0; i < 6; ++i) {
        // The first sample is after 8 / 16 = 0.5 seconds and the next ones follow a second apart:
        // 0.5, 1.5, 2.5 and so on. Staying clear of the switching moments gives 1, 1, then 0, 1,
        // 0, 1.
        StepFrames(i == 0 ? 8 : 16); // samples in the middle of each second
        seen += text->enabled() ? '1' : '0';
    }
    EXPECT_EQ(seen, "110101");
}

TEST_F(UiEffectsTest, ABlinkingLabelFollowsTheTimeScale) {
    SetFrameDelta(0.1);
    platform::Time::SetTimeScale(0.5f);
    auto label = GameObject::Create("Label");
    auto text = label->AddComponent<platform::Text>();
    label->AddComponent<Blink>();
    // At half speed 3.9 seconds count as 1.95, inside the first two seconds. With 0.3 more the
    // timer stands at 2.1 and the label is off.
    StepSeconds(3.9);
    EXPECT_TRUE(text->enabled());
    StepSeconds(0.3);
    EXPECT_FALSE(text->enabled());
}

TEST_F(UiEffectsTest, TheBackgroundScrollsOnItsOwnMaterialInScaledTime) {
    SetFrameDelta(0.1);
    auto background = GameObject::Create("Background");
    auto image = background->AddComponent<platform::Image>();
    // A second image that nobody scrolls shows whether the effect would leak into a material
    // shared between images.
    auto other = GameObject::Create("Other")->AddComponent<platform::Image>();
    auto effect = background->AddComponent<BackgroundMovementEffect>();
    effect->speedX = 0.5f;
    effect->speedY = 0.0f;
    ASSERT_TRUE(image->hasOwnMaterial());
    EXPECT_EQ(image->material(), effect->material);
    platform::Time::SetTimeScale(0.5f);
    StepSeconds(2.0);
    // Two seconds at half speed are one scaled second, and a speed of 0.5 moves the texture by
    // 0.5.
    EXPECT_NEAR(image->material()->mainTextureOffset().x, 0.5f, 1e-4f);
    EXPECT_EQ(image->material()->mainTextureOffset().y, 0.0f);
    EXPECT_EQ(other->material()->mainTextureOffset(), Vector2());
}

TEST_F(UiEffectsTest, ARectangleTakesTheSummedSizeOfItsChildrenWhenTheirNumberChanges) {
    auto column = GameObject::Create("Column");
    auto group = column->AddComponent<platform::VerticalLayoutGroup>();
    auto row = Child(*column, "Row");
    auto rowRect = Rect(*row, {10, 10});
    auto copy = row->AddComponent<WidthHeightCopyFromChilds>();
    // With height copying off, the children's 30 + 40 must not reach the row, which keeps its
    // height of 10.
    copy->copyHeight = false;
    StepFrames(1);
    EXPECT_EQ(rowRect->sizeDelta(), Vector2(10, 10)) << "no children yet: nothing changes";

    Rect(*Child(*row, "A"), {100, 30});
    Rect(*Child(*row, "B"), {50, 40});
    // Read after the children are in place, so layout runs caused by adding them are not counted
    // as the effect's work.
    const auto layouts = group->layoutCount();
    StepFrames(1);
    // The widths are added up: 100 + 50 = 150.
    EXPECT_EQ(rowRect->rect().width, 150.0f);
    EXPECT_EQ(rowRect->rect().height, 10.0f);
    EXPECT_EQ(copy->lastChildsCount, 2);
    EXPECT_GT(group->layoutCount(), layouts) << "the parent's layout runs again";

    // A size change without a change of the count is not followed.
    row->transform().GetChild(0)->gameObject().GetComponent<platform::RectTransform>()->SetSizeDelta({10, 30});
    StepFrames(1);
    EXPECT_EQ(rowRect->rect().width, 150.0f);

    // Removing every child stores 0 and keeps the size.
    DestroyImmediate(Ref<GameObject>(&row->transform().GetChild(0)->gameObject()));
    // Once the first child is gone the second has moved to index 0, so the same expression removes
    // the other one.
    DestroyImmediate(Ref<GameObject>(&row->transform().GetChild(0)->gameObject()));
    StepFrames(1);
    EXPECT_EQ(copy->lastChildsCount, 0);
    EXPECT_EQ(rowRect->rect().width, 150.0f);

    // A child without a rectangle is an authoring error: that resize is abandoned.
    Rect(*Child(*row, "C"), {70, 10});
    // The count goes from 0 to 2 and starts a resize, but this child has no size to add. The width
    // stays at 150 and does not become the 70 of its sibling alone.
    auto plain = GameObject::Create("Plain");
    plain->transform().SetParent(&row->transform(), false);
    StepFrames(1);
    EXPECT_EQ(rowRect->rect().width, 150.0f);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "has no RectTransform"));
}

TEST_F(UiEffectsTest, TheChapterShowsOneVehiclePictureOrNone) {
    auto chapter = GameObject::Create("Chapter");
    auto cars = chapter->AddComponent<SetCarInChapter>();
    cars->car1 = Child(*chapter, "Car1");
    cars->car2 = Child(*chapter, "Car2");
    cars->car3 = Child(*chapter, "Car3");
    const auto shown = [&] {
        return std::string(cars->car1->activeSelf() ? "1" : "-") + (cars->car2->activeSelf() ? "2" : "-") +
               (cars->car3->activeSelf() ? "3" : "-");
    };
    StepFrames(1);
    EXPECT_EQ(shown(), "---");
    // Indexes start at 0, so 1 shows the second picture. The value 3 comes right after a shown
    // picture, which proves that an index out of range hides what was there before.
    const std::pair<int, const char*> cases[] = {{1, "-2-"}, {0, "1--"}, {2, "--3"}, {3, "---"}, {-1, "---"}};
    for (const auto& [index, expected] : cases) {
        cars->SetCar(index);
        EXPECT_EQ(shown(), expected) << index;
    }
}

TEST_F(UiEffectsTest, PositionsCarryBetweenCanvasesOfDifferentSizes) {
    auto from = Rect(*GameObject::Create("From"), {1080, 1920});
    auto to = Rect(*GameObject::Create("To"), {540, 960});
    // Both axes shrink by half, 540 / 1080 and 960 / 1920, so (200, -100) becomes (100, -50).
    EXPECT_EQ(CanvasHelper::CanvasPosFromAnotherCanvas(*from, *to, {200, -100}), Vector2(100, -50));

    auto badge = GameObject::Create("Badge");
    badge->transform().SetParent(&from->transform(), false);
    auto rect = Rect(*badge, {80, 40});
    // With both anchors in the same corner the size delta is the badge's whole size, so the
    // parent's size does not mix into the 80 by 40.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetAnchoredPosition({300, 600});
    badge->transform().SetLocalEulerAngles({0, 0, 30});
    CanvasHelper::MoveFromAnotherCanvas(*from, *to, *rect, true);
    EXPECT_EQ(badge->transform().parentPtr(), &to->transform());
    EXPECT_EQ(rect->anchoredPosition(), Vector2(150, 300));
    EXPECT_EQ(rect->sizeDelta(), Vector2(40, 20));
    // Position and size are scaled by half, but the badge's own rotation must survive the change
    // of parent.
    EXPECT_NEAR(badge->transform().localEulerAngles().z, 30.0f, 1e-3f);

    // A source without a size maps that axis one to one instead of dividing by zero.
    auto flat = Rect(*GameObject::Create("Flat"), {0, 1920});
    // The width of 0 leaves x at 200, while y still scales by 960 / 1920 to -50, so one missing
    // size does not affect the other axis.
    EXPECT_EQ(CanvasHelper::CanvasPosFromAnotherCanvas(*flat, *to, {200, -100}), Vector2(200, -50));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "has no size"));
}

} // namespace
} // namespace rr::ui
