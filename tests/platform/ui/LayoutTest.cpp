/*
 * Builds small groups of fixed-size children, runs layout, and compares each child's place and
 * size with hand-computed numbers. Layout runs in one of three ways: by stepping a frame, by an
 * immediate rebuild, or by calling the vertical passes directly. Positions are read through
 * TopLeft, which turns anchored, y-up coordinates into offsets from the group's top-left corner.
 * The fixture records children in the order they were added, and the tests index into that list.
 */
#include "platform/core/Transform.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace rr::platform {
namespace {

class LayoutTest : public test::EngineFixture {
protected:
    // The group is added first because the RectTransform is then fetched from the same object and
    // used unchecked; Group must therefore be a component that brings one along.
    template <class Group>
    Ref<Group> MakeGroup(const Vector2& size) {
        auto go = GameObject::Create("Group");
        auto group = go->AddComponent<Group>();
        go->GetComponent<RectTransform>()->SetSizeDelta(size);
        return group;
    }
    // Every child goes into the same list whichever parent it gets, including ones later
    // deactivated or ignored, so an index means order of creation and not layout slot.
    Ref<RectTransform> AddChild(Component& parent, const Vector2& size) {
        auto go = GameObject::Create("Child");
        go->transform().SetParent(&parent.transform(), false);
        auto rect = go->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        children.push_back(rect);
        return rect;
    }
    // The child's rectangle in the group's top-left coordinates: (left, top) down positive.
    static Vector2 TopLeft(const RectTransform& child) {
        // Valid only for children anchored at the parent's top-left, as the groups leave them. The
        // anchored position locates the pivot and rect() is relative to that pivot. A 50 x 30
        // child with a centred pivot at (35, -20) has xMin -25 and yMax 15, which gives (10, 5).
        const Vector2 p = child.anchoredPosition();
        const Rect r = child.rect();
        return {p.x + r.xMin(), -(p.y + r.yMax())};
    }
    std::vector<Ref<RectTransform>> children;
};

TEST_F(LayoutTest, HorizontalGroupPlacesThreeChildren) {
    auto group = MakeGroup<HorizontalLayoutGroup>({400, 100});
    group->padding = {10, 10, 5, 5};
    group->spacing = 20;
    AddChild(*group, {50, 30});
    AddChild(*group, {100, 40});
    AddChild(*group, {60, 50});
    StepFrames(1); // the topmost group lays out once a frame

    // Left edges follow from padding, widths and spacing: 10, then 10 + 50 + 20 = 80, then 80 +
    // 100 + 20 = 200. The top padding of 5 applies to all three, and the unused width of the 400
    // wide group stays on the right.
    const Vector2 expected[] = {{10, 5}, {80, 5}, {200, 5}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TopLeft(*children[static_cast<std::size_t>(i)]), expected[i]) << i;
        EXPECT_EQ(children[static_cast<std::size_t>(i)]->anchorMin(), Vector2(0, 1));
    }
    EXPECT_FLOAT_EQ(group->preferredWidth(), 10 + 50 + 20 + 100 + 20 + 60 + 10);
    // Across the layout direction the tallest child counts, not the sum.
    EXPECT_FLOAT_EQ(group->preferredHeight(), 5 + 50 + 5);
    // Sizes are kept when the group does not control them.
    EXPECT_EQ(children[1]->rect().size(), Vector2(100, 40));
}

TEST_F(LayoutTest, AlignmentAndControlledSizes) {
    auto group = MakeGroup<VerticalLayoutGroup>({200, 300});
    group->childAlignment = TextAnchor::MiddleCenter;
    group->spacing = 10;
    AddChild(*group, {100, 50});
    AddChild(*group, {60, 50});
    // Rebuilds at once, so the results can be read without stepping a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group->GetComponent<RectTransform>());
    // 110 of content centred in 300; each child centred across the width.
    EXPECT_EQ(TopLeft(*children[0]), Vector2(50, 95));
    // The stack starts at (300 - 110) / 2 = 95, so the second child is at 95 + 50 + 10 = 155, and
    // at (200 - 60) / 2 = 70 across.
    EXPECT_EQ(TopLeft(*children[1]), Vector2(70, 155));

    group->childControlWidth = true;
    group->childForceExpandWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = true;
    // The element's 90 replaces the child's own height of 50 as its preferred height; the first
    // child has no element and counts with its 50.
    children[1]->gameObject().AddComponent<LayoutElement>()->preferredHeight = 90;
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group->GetComponent<RectTransform>());
    // Preferred 50 + 10 + 90 of 300: each child gets half of the 150 left over.
    EXPECT_EQ(children[0]->rect().size(), Vector2(200, 50 + 75));
    EXPECT_EQ(children[1]->rect().size(), Vector2(200, 90 + 75));
    // The first child is now 125 high, and with 10 of spacing the second starts at 135.
    EXPECT_EQ(TopLeft(*children[1]), Vector2(0, 135));
}

// The child added after the frame must be picked up by the vertical input pass itself, since no
// horizontal pass runs before it. Heights 30 + 20 give 50, and the new child starts below the
// first at 30. Only vertical results are checked.
TEST_F(LayoutTest, VerticalPassesAloneSeeANewChild) {
    auto group = MakeGroup<VerticalLayoutGroup>({100, 400});
    AddChild(*group, {50, 30});
    StepFrames(1);
    auto added = AddChild(*group, {50, 20});
    group->CalculateLayoutInputVertical();
    group->SetLayoutVertical();
    EXPECT_FLOAT_EQ(group->preferredHeight(), 50.0f);
    EXPECT_FLOAT_EQ(TopLeft(*added).y, 30.0f);
}

// Skipped children take up no room: the fourth child sits directly after the first, at 50. It is
// index 3 in the fixture's list, while the group itself counts two.
TEST_F(LayoutTest, IgnoredAndInactiveChildrenAreSkipped) {
    auto group = MakeGroup<HorizontalLayoutGroup>({400, 100});
    AddChild(*group, {50, 50});
    AddChild(*group, {50, 50})->gameObject().SetActive(false);
    AddChild(*group, {50, 50})->gameObject().AddComponent<LayoutElement>()->ignoreLayout = true;
    AddChild(*group, {50, 50});
    StepFrames(1);
    EXPECT_EQ(group->rectChildren().size(), 2u);
    EXPECT_EQ(TopLeft(*children[3]), Vector2(50, 0));
}

TEST_F(LayoutTest, GridFillsRowsAndFitterSizesTheContent) {
    auto group = MakeGroup<GridLayoutGroup>({250, 10});
    group->cellSize = {100, 40};
    group->spacing = {10, 5};
    auto fitter = group->gameObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i)
        AddChild(*group, {1, 1});
    StepFrames(1);
    // Two 100 wide cells with a gap of 10 need 210 and a third would need 320, so 250 holds two
    // columns, and three children take two rows.
    EXPECT_EQ(group->columns(), 2);
    EXPECT_EQ(group->rows(), 2);
    EXPECT_EQ(TopLeft(*children[0]), Vector2(0, 0));
    EXPECT_EQ(TopLeft(*children[1]), Vector2(110, 0));
    EXPECT_EQ(TopLeft(*children[2]), Vector2(0, 45));
    EXPECT_EQ(children[2]->rect().size(), Vector2(100, 40));
    // The group starts 10 high, so 40 + 5 + 40 = 85 can only come from the fitter.
    EXPECT_FLOAT_EQ(group->GetComponent<RectTransform>()->rect().height, 85.0f);

    group->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    group->constraintCount = 3;
    group->startCorner = GridLayoutGroup::Corner::UpperRight;
    StepFrames(1);
    EXPECT_EQ(group->rows(), 1);
    // Filling starts at the right, so the first child takes the last of three columns, at 2 * (100
    // + 10) = 220. The fixed count wins even though 320 exceeds the group's width of 250.
    EXPECT_EQ(TopLeft(*children[0]), Vector2(220, 0));
}

// The row's size comes from its own fitter: 40 + 60 = 100 wide and 30 high, the taller child. The
// outer group must place "below" using that fresh height within the same frame, or it would not
// end up at 30.
TEST_F(LayoutTest, NestedGroupsLayOutInnerFirst) {
    auto outer = MakeGroup<VerticalLayoutGroup>({300, 300});
    auto rowGo = GameObject::Create("Row");
    rowGo->transform().SetParent(&outer->transform(), false);
    auto row = rowGo->AddComponent<HorizontalLayoutGroup>();
    auto rowFitter = rowGo->AddComponent<ContentSizeFitter>();
    rowFitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    rowFitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    AddChild(*row, {40, 20});
    AddChild(*row, {60, 30});
    auto below = AddChild(*outer, {10, 10});
    StepFrames(1);
    auto rowRect = rowGo->GetComponent<RectTransform>();
    EXPECT_EQ(rowRect->rect().size(), Vector2(100, 30));
    EXPECT_EQ(TopLeft(*below), Vector2(0, 30));
}

} // namespace
} // namespace rr::platform
