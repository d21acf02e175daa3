/*
 * Drives a UiView through stepped frames and checks when it draws, how often and from which model.
 * A test binds a counter model, changes its count, steps frames, then reads the label and the list
 * of frames that drew. A change of the count reaches UpdateView through a subscription tied to the
 * binding's lifetime. The drawing then runs in a routine phase of the frame, or inside the request
 * itself when immediateUpdate is set. Requests made while a redraw is pending are merged into it
 * rather than queued.
 */
#include "framework/views/UiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/routines/GameRoutineManager.h"
#include "framework/views/UiValueExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Time.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace rr::framework {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Text;
using platform::Time;

// Held by shared_ptr, so a test can go on changing a model after the view has let go of it.
struct CounterModel {
    platform::rx::ReactiveProperty<int> count{0};
};
using CounterModelPtr = std::shared_ptr<CounterModel>;

// Draws the model's count into a label; every change of the count requests a redraw.
class ViewsTestCounterView final : public UiView<CounterModelPtr> {
    RR_COMPONENT(ViewsTestCounterView)

public:
    Ref<Text> label;
    std::vector<std::int64_t> drawFrames;
    int releases = 0;
    bool failNextDraw = false;
    // Runs once, at the end of the next drawing.
    std::function<void()> afterNextDraw;

    // Stays true for a while after the drawing too, until the handle is cleared, so it does not
    // mean that a drawing is still to come.
    bool RedrawPending() const { return updateDisposable != nullptr; }

protected:
    void OnInitialize(const CounterModelPtr& model) override {
        // The view may be bound to a null model, which has no count to subscribe to.
        if (!model) return;
        // The lambda captures a raw this, so the subscription must end with the binding; tying it
        // to LifeTime() also keeps an earlier model from redrawing the view after a rebind.
        RxLifetimeExtension::AddTo(model->count.Subscribe([this](int) { UpdateView(); }), LifeTime());
    }
    void OnRelease() override {
        UiView::OnRelease();
        ++releases;
    }
    Routine OnUpdateView() override {
        // The flag is cleared before the throw, so a single drawing fails. The throw comes before
        // the frame is recorded, so a failed drawing does not count in Draws().
        if (std::exchange(failNextDraw, false)) throw std::runtime_error("broken widget");
        drawFrames.push_back(Time::frameCount());
        UiValueExtensions::SetValue(label, ModelValue()->count.Value());
        // The callback is taken out of the member before it runs, because it may rebind the view
        // and start a nested drawing, which would otherwise call it again.
        if (auto then = std::exchange(afterNextDraw, nullptr)) then();
        co_return;
    }
};

// A switch widget: its model is a plain flag.
class ViewsTestSwitchView final : public UiView<bool> {
    RR_COMPONENT(ViewsTestSwitchView)

public:
    Ref<Text> label;

protected:
    Routine OnUpdateView() override {
        UiValueExtensions::SetValue(label, ModelValue() ? "on" : "off", StringComparison::Ordinal);
        co_return;
    }
};

class UiViewTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = GameObject::Create("Counter");
        view = object->AddComponent<ViewsTestCounterView>();
        view->label = object->AddComponent<Text>();
    }

    CounterModelPtr Bind(int count = 0) {
        auto model = std::make_shared<CounterModel>();
        // Set before Initialize, so the starting count is not a change the view could react to.
        model->count.SetValue(count);
        view->Initialize(model);
        return model;
    }
    std::size_t Draws() const { return view->drawFrames.size(); }
    std::string Shown() const { return view->label->text(); }

public:
    // Public because the hide and show lambdas reach these through a UiViewTest reference, which
    // protected access from a derived test class does not allow.
    Ref<GameObject> object;
    Ref<ViewsTestCounterView> view;
};

TEST_F(UiViewTest, ChangesWithinAFrameGiveOneDrawingAtItsEnd) {
    auto model = Bind(1);
    model->count.SetValue(2);
    model->count.SetValue(3);
    EXPECT_EQ(Draws(), 0u);
    StepFrames(1);
    ASSERT_EQ(Draws(), 1u);
    // The drawing belongs to the frame just stepped, not to a later one.
    EXPECT_EQ(view->drawFrames[0], Time::frameCount());
    EXPECT_EQ(Shown(), "3");
}

TEST_F(UiViewTest, ChangeAfterTheDrawingStillReachesTheLabel) {
    auto model = Bind(1);
    StepFrames(1);
    ASSERT_EQ(Shown(), "1");
    // The redraw's handle stays pending for the two frames after its drawing.
    model->count.SetValue(7);
    StepFrames(1);
    // 7 and 8 both arrive while the handle is pending and share one drawing. The label goes from
    // "1" to "8", which makes two drawings in all.
    model->count.SetValue(8);
    StepFrames(4);
    EXPECT_EQ(Shown(), "8");
    EXPECT_EQ(Draws(), 2u);
    // A set drops duplicates, so equal sizes mean that no frame drew twice.
    const std::set<std::int64_t> frames(view->drawFrames.begin(), view->drawFrames.end());
    EXPECT_EQ(frames.size(), view->drawFrames.size()) << "two drawings in one frame";

    // Idle again: the next change starts a fresh redraw.
    model->count.SetValue(9);
    StepFrames(1);
    EXPECT_EQ(Shown(), "9");
}

TEST_F(UiViewTest, EveryFrameChangesDrawAtMostOncePerFrameAndEndOnTheLatest) {
    auto model = Bind(0);
    for (int i = 1; i <= 10; ++i) {
        model->count.SetValue(i);
        StepFrames(1);
    }
    // The last change may fall in the pending window of an earlier redraw; the extra frames give
    // it time to be drawn.
    StepFrames(3);
    EXPECT_EQ(Shown(), "10");
    const std::set<std::int64_t> frames(view->drawFrames.begin(), view->drawFrames.end());
    EXPECT_EQ(frames.size(), view->drawFrames.size());
}

TEST_F(UiViewTest, InitialisingAgainReleasesTheFirstBinding) {
    auto first = Bind(1);
    bool firstCellCompleted = false;
    // This watches the cell of the first binding. Initialising again completes that cell instead
    // of pushing the second model into it.
    auto watch = view->Model().Subscribe([](const CounterModelPtr&) {}, [](std::exception_ptr) {},
                                         [&] { firstCellCompleted = true; });
    auto second = Bind(2);
    EXPECT_TRUE(firstCellCompleted);
    EXPECT_EQ(view->releases, 2); // once by each Initialize
    StepFrames(3);
    const std::size_t draws = Draws();
    EXPECT_EQ(Shown(), "2");

    // The first model is still alive here, so an unchanged draw count shows that its subscription
    // is gone.
    first->count.SetValue(50);
    StepFrames(3);
    EXPECT_EQ(Draws(), draws);
    EXPECT_EQ(Shown(), "2");
    second->count.SetValue(60);
    StepFrames(1);
    EXPECT_EQ(Shown(), "60");
}

TEST_F(UiViewTest, RebindingWhileARedrawIsPendingDrawsOnlyTheNewModel) {
    Bind(1);
    Bind(2);
    StepFrames(1);
    // A single drawing shows that the redraw requested for the first model did not run beside the
    // one for the second.
    ASSERT_EQ(Draws(), 1u);
    EXPECT_EQ(Shown(), "2");
}

TEST_F(UiViewTest, HiddenViewSchedulesNothingAndCatchesUpWhenShown) {
    struct Case {
        const char* name;
        void (*hide)(UiViewTest&);
        void (*show)(UiViewTest&);
    };
    const Case cases[] = {
        {"disabled", [](UiViewTest& t) { t.view->SetEnabled(false); },
         [](UiViewTest& t) { t.view->SetEnabled(true); }},
        {"inactive", [](UiViewTest& t) { t.object->SetActive(false); },
         [](UiViewTest& t) { t.object->SetActive(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The view is shared by both cases, so the list is emptied to let the expected counts
        // start from zero.
        view->drawFrames.clear();
        auto model = Bind(1);
        // Three frames let the first redraw finish and its handle run out. The change to 5 is then
        // a new request, which a hidden view does not schedule.
        StepFrames(3);
        c.hide(*this);
        model->count.SetValue(5);
        StepFrames(3);
        EXPECT_EQ(Draws(), 1u);
        EXPECT_EQ(Shown(), "1");
        c.show(*this);
        StepFrames(1);
        EXPECT_EQ(Draws(), 2u);
        EXPECT_EQ(Shown(), "5");
    }
}

TEST_F(UiViewTest, ViewDisabledWhileARedrawIsPendingStillDraws) {
    Bind(4);
    // Disabling holds back new requests, not a redraw that was already pending.
    view->SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(Shown(), "4");
}

TEST_F(UiViewTest, ReleasedViewSchedulesNothing) {
    auto model = Bind(1);
    view->Release();
    // Release empties the model and drops the redraw that Bind had requested; neither a direct
    // UpdateView nor a change of the old model brings one back.
    EXPECT_FALSE(view->Model().HasValue());
    view->UpdateView();
    model->count.SetValue(3);
    StepFrames(3);
    EXPECT_EQ(Draws(), 0u);
}

TEST_F(UiViewTest, EmptyModelIsNotDrawn) {
    view->Initialize(nullptr);
    StepFrames(3);
    EXPECT_EQ(Draws(), 0u);
}

TEST_F(UiViewTest, FlagModelIsDrawnWhateverItsValue) {
    auto flag = object->AddComponent<ViewsTestSwitchView>();
    flag->label = GameObject::Create("SwitchLabel")->AddComponent<Text>();
    // False is a model value like any other. If the view took it for a missing model, "off" would
    // never be drawn.
    flag->Initialize(false);
    StepFrames(1);
    EXPECT_EQ(flag->label->text(), "off");
    flag->Initialize(true);
    StepFrames(1);
    EXPECT_EQ(flag->label->text(), "on");
}

TEST_F(UiViewTest, DestroyedViewLetsGoOfTheModel) {
    auto model = Bind(1);
    platform::Destroy(object);
    StepFrames(1);
    // The Ref was never reset; it tests false because its component has been destroyed.
    ASSERT_FALSE(view);
    model->count.SetValue(2); // its subscription must be gone, or this reaches a dead view
    StepFrames(3);
}

TEST_F(UiViewTest, DrawingThatThrowsDoesNotStopLaterRedraws) {
    // Set before Bind, so the very first drawing is the one that fails.
    view->failNextDraw = true;
    auto model = Bind(1);
    StepFrames(1);
    EXPECT_TRUE(log.Contains("broken widget"));
    EXPECT_EQ(Draws(), 0u);
    model->count.SetValue(2);
    // One frame is enough: the failed drawing must not leave a pending handle that delays the next
    // redraw.
    StepFrames(1);
    EXPECT_EQ(Shown(), "2");
}

TEST_F(UiViewTest, ImmediateUpdateDrawsInsideTheRequest) {
    view->immediateUpdate = true;
    auto model = Bind(3);
    // No frame has been stepped yet, so this drawing ran inside Bind.
    EXPECT_EQ(Draws(), 1u);
    EXPECT_EQ(Shown(), "3");
    model->count.SetValue(4); // pending: drawn once more after the window
    StepFrames(3);
    EXPECT_EQ(Shown(), "4");
}

TEST_F(UiViewTest, ImmediateDrawingThatRebindsOrReleasesTheView) {
    view->immediateUpdate = true;
    const auto& phase = GameRoutineManager::GetRoutine(view->updateType);
    // The baseline of routines in this phase; anything above it later is a redraw of this view.
    const std::size_t idle = phase.ActiveCount();

    // Rebinding from inside the drawing draws the new model at once, and only it from then on.
    CounterModelPtr second;
    view->afterNextDraw = [&] { second = Bind(2); };
    // The drawing of 1 runs the callback, which binds 2 and draws it before this Bind returns.
    // That gives two drawings without a frame step, and second is assigned before first.
    auto first = Bind(1);
    EXPECT_EQ(Draws(), 2u);
    EXPECT_EQ(Shown(), "2");
    // One routine more than idle: the outer request, overtaken by the nested one, must not leave a
    // second redraw running.
    EXPECT_EQ(phase.ActiveCount(), idle + 1);
    StepFrames(3);
    first->count.SetValue(10);
    StepFrames(3);
    EXPECT_EQ(Shown(), "2");
    second->count.SetValue(20);
    StepFrames(3);
    EXPECT_EQ(Shown(), "20");

    // Releasing from inside the drawing leaves no redraw pending.
    StepFrames(3);
    // The handle outlives its drawing by some frames, so the phase has to be back at the baseline
    // before the release case can be measured.
    ASSERT_EQ(phase.ActiveCount(), idle);
    view->afterNextDraw = [&] { view->Release(); };
    Bind(3);
    EXPECT_EQ(Shown(), "3");
    EXPECT_FALSE(view->RedrawPending());
    EXPECT_EQ(phase.ActiveCount(), idle);
}

TEST_F(UiViewTest, UpdatePhaseDrawsBeforeTheLateUpdate) {
    // Chosen before Bind, because binding already requests the first redraw.
    view->updateType = RoutineType::Update;
    Bind(6);
    StepFrames(1);
    EXPECT_EQ(Shown(), "6");
}

} // namespace
} // namespace rr::framework
