/*
 * Drives the line and carousel layouts over recording cards and checks slot positions, the active
 * card and the calls the cards receive. The fixture puts a layout on its own object and keeps the
 * cards it makes in creation order, so in these tests a place in that list is also a slot number.
 * A test sets spacing and duration, calls Initialize, requests a move and then steps the clock
 * beyond the duration before reading transforms. Selection state changes when a move starts and
 * the transforms arrive later, so checks made before and after a step mean different things.
 */
#include "ui/selectors/CarouselSelectorView.h"
#include "ui/selectors/LineSelectorView.h"
#include "ui/selectors/SelectorItemView.h"

#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rr::ui {

// A card that writes down what the layout told it.
class RecordingCard final : public SelectorItemView {
    RR_COMPONENT(RecordingCard)

public:
    std::vector<std::string> calls;

    // Calls are kept as text in arrival order, so a whole history can be compared at once: index 0
    // with immediately set is stored as "active 0 now".
    void BecameActive(int index, bool immediately) override {
        calls.push_back("active " + std::to_string(index) + (immediately ? " now" : ""));
    }
    void BecameInactive(int index, bool immediately) override {
        calls.push_back("inactive " + std::to_string(index) + (immediately ? " now" : ""));
    }
};

namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Ref;
using platform::Vector3;

class SelectorLayoutsTest : public rr::test::EngineFixture {
protected:
    template <class Layout>
    Ref<Layout> MakeLayout(Vector3 at) {
        auto object = GameObject::Create("Selector");
        // The position has to be set before Initialize, because the slots are measured from it: a
        // row at x 10 with a step of 2 gets slots at 10, 12 and 14.
        object->transform().SetPosition(at);
        auto layout = object->AddComponent<Layout>();
        // The layout moves its own transform here, which is why the tests read the slide and the
        // turn from layout->transform().
        layout->parent = Ref<platform::Transform>(&object->transform());
        return layout;
    }

    std::vector<SelectorViewBase::Item> MakeCards(int count) {
        std::vector<SelectorViewBase::Item> items;
        for (int i = 0; i < count; ++i) {
            auto card = GameObject::Create("Card" + std::to_string(i));
            // Cards start switched off, so a card found active after Initialize was switched on by
            // the layout.
            card->SetActive(false);
            cards.push_back(card->AddComponent<RecordingCard>());
            items.emplace_back(cards.back());
        }
        return items;
    }

    // Gives the position in cards of the layout's active view, or -1 when it matches none of them.
    int Active(const SelectorViewBase& layout) const {
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (layout.ActiveView().Value() == SelectorViewBase::Item(cards[i])) return static_cast<int>(i);
        return -1;
    }

    void ClearCalls() {
        for (auto& card : cards)
            card->calls.clear();
    }

    std::vector<Ref<RecordingCard>> cards;
};

TEST_F(SelectorLayoutsTest, LineSlotsStepByTheOffsetAndTheRowSlidesTheActiveCardToTheFront) {
    auto line = MakeLayout<LineSelectorView>({10.0f, 0.0f, 0.0f});
    line->offsets = {2.0f, 0.0f, 0.0f};
    line->duration = 0.5f;
    line->Initialize(MakeCards(3));

    ASSERT_EQ(line->points.size(), 3u);
    EXPECT_EQ(line->points[2], (Vector3{14.0f, 0.0f, 0.0f}));
    EXPECT_EQ(cards[1]->transform().position(), (Vector3{12.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(cards[1]->gameObject().activeSelf());
    // Initialize first tells the card it is inactive and then selects slot 0, both as immediate
    // changes.
    EXPECT_EQ(cards[0]->calls, (std::vector<std::string>{"inactive 0 now", "active 0 now"}));
    EXPECT_EQ(Active(*line), 0);

    line->RotateTo(2);
    line->Next(); // dropped: the slide is still running
    // No frame has passed since RotateTo, so the selection moves at the start of the slide, not at
    // its end.
    EXPECT_EQ(Active(*line), 2);
    StepSeconds(0.6);
    // Slot 2 lies 2 * 2 = 4 from slot 0, so the row goes from 10 to 6 and card 2 from 14 to 10.
    EXPECT_EQ(line->transform().position(), (Vector3{6.0f, 0.0f, 0.0f}));
    EXPECT_EQ(cards[2]->transform().position(), (Vector3{10.0f, 0.0f, 0.0f})) << "where slot 0 was";

    // Dropping the earlier history makes the empty check below cover just the four refused moves.
    ClearCalls();
    line->Next(); // at the end of the row
    line->RotateTo(7);
    line->RotateTo(-1);
    line->RotateTo(2); // already active
    EXPECT_EQ(Active(*line), 2);
    EXPECT_TRUE(cards[2]->calls.empty());

    line->Previous();
    EXPECT_EQ(cards[2]->calls, std::vector<std::string>{"inactive 2"});
    EXPECT_EQ(cards[1]->calls, std::vector<std::string>{"active 1"});
    StepSeconds(0.6);
    // Slot 1 is one step of 2 from the front, so the row rests at 10 - 2 = 8.
    EXPECT_EQ(line->transform().position(), (Vector3{8.0f, 0.0f, 0.0f}));
}

TEST_F(SelectorLayoutsTest, CarouselTurnsByWholeSlotsAndTheCardItBringsToTheFrontBecomesActive) {
    auto carousel = MakeLayout<CarouselSelectorView>({0.0f, 0.0f, 0.0f});
    carousel->duration = 0.5f;
    carousel->Initialize(MakeCards(6));

    ASSERT_EQ(carousel->points.size(), 6u);
    // Six cards share the circle evenly: 360 / 6 = 60 degrees.
    EXPECT_FLOAT_EQ(carousel->angle, 60.0f);
    EXPECT_NEAR((carousel->points[0] - Vector3{0.0f, 0.0f, 5.0f}).magnitude(), 0.0f, 1e-4f);
    const Vector3 slot1 = Quaternion::AngleAxis(60.0f, Vector3::up()) * Vector3{0.0f, 0.0f, 5.0f};
    EXPECT_NEAR((carousel->points[1] - slot1).magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(carousel->lookAtPoint, carousel->points[0]);

    // activePosition wraps into 0 to 5 while activeIndex keeps counting, so one step back from 0
    // gives 5 and -1. The turn is activeIndex * 60 degrees. A turn of +60 carries slot 5, at 300
    // degrees, round to the front, so the front card runs opposite to the index.
    struct Step {
        bool next;
        int position, index;
        float degrees;
        int front;
    };
    for (const Step step : {Step{false, 5, -1, -60.0f, 1}, Step{true, 0, 0, 0.0f, 0}, Step{true, 1, 1, 60.0f, 5}}) {
        SCOPED_TRACE(step.position);
        if (step.next)
            carousel->Next();
        else
            carousel->Previous();
        carousel->Next(); // dropped while the turn runs
        EXPECT_EQ(carousel->activePosition, step.position);
        EXPECT_EQ(carousel->activeIndex, step.index);
        StepSeconds(0.6);
        EXPECT_LT(Quaternion::Angle(carousel->transform().localRotation(),
                                    Quaternion::AngleAxis(step.degrees, Vector3::up())),
                  0.01f);
        EXPECT_EQ(Active(*carousel), step.front);
        // lookAtPoint stays where slot 0 was at Initialize and does not turn with the carousel, so
        // it marks the front.
        EXPECT_NEAR((cards[static_cast<std::size_t>(step.front)]->transform().position() - carousel->lookAtPoint)
                        .magnitude(),
                    0.0f, 1e-3f);
    }
    EXPECT_EQ(cards[5]->calls.back(), "active 5");
    EXPECT_EQ(cards[0]->calls.back(), "inactive 0");
}

TEST_F(SelectorLayoutsTest, EmptyLayoutsHaveNoActiveCardAndIgnoreMoves) {
    auto line = MakeLayout<LineSelectorView>({});
    line->Initialize({});
    auto carousel = MakeLayout<CarouselSelectorView>({});
    carousel->Initialize({});
    for (SelectorViewBase* layout : std::vector<SelectorViewBase*>{line.get(), carousel.get()}) {
        EXPECT_FALSE(layout->ActiveView().Value());
        EXPECT_TRUE(layout->points.empty());
        layout->Next();
        layout->Previous();
        layout->RotateTo(3);
        EXPECT_FALSE(layout->ActiveView().Value());
    }
    EXPECT_EQ(carousel->pointsCount, 0);
    // Frames run on after the ignored moves, so both layouts are also updated without cards.
    StepSeconds(1.0);
}

} // namespace
} // namespace rr::ui
