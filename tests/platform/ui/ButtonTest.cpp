/*
 * Drives buttons, sliders and toggles through their public calls and checks who hears about an
 * input, in what order, and when it is refused. A click has two outlets, the onClick list and an
 * observable stream, and a refused one reaches neither listener nor click count but is tallied
 * separately. CanvasGroup components on the button or above it take part in that decision.
 * Listeners write into local vectors, so the expected vectors pin down both the order and the
 * absence of extra calls. The last test goes through UiEvents::Tap instead of Click, which adds
 * the pointer down and up events.
 */
#include "platform/ui/Button.h"

#include "platform/core/Instantiate.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace rr::platform {
namespace {

class ButtonTest : public test::EngineFixture {
protected:
    // Without a parent the button's object stays a root. The parent is set before the Button is
    // added, so the component starts out in its final hierarchy.
    Ref<Button> MakeButton(Transform* parent = nullptr) {
        auto go = GameObject::Create("Button");
        if (parent) go->transform().SetParent(parent);
        return go->AddComponent<Button>();
    }
};

TEST_F(ButtonTest, ClickReachesListenersInOrderAndTheStream) {
    auto button = MakeButton();
    std::vector<int> calls;
    button->onClick.AddListener([&] { calls.push_back(1); });
    button->onClick.AddListener([&] { calls.push_back(2); });
    int streamed = 0;
    auto sub = button->OnClickAsObservable().Subscribe([&] { ++streamed; });
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(streamed, 1);
    EXPECT_EQ(button->clickCount(), 1);
    EXPECT_TRUE(button->GetComponent<RectTransform>()); // UI objects get a rectangle
    sub->Dispose();
}

// Each case blocks input in exactly one way on a freshly built panel and button, so a refusal can
// have only that cause. The block functions are plain function pointers, which lambdas convert to
// only without captures; that is why the objects come in as parameters.
TEST_F(ButtonTest, ClickIsIgnoredUnlessTheButtonAcceptsInput) {
    struct Case {
        const char* name;
        void (*block)(Button&, CanvasGroup& outer, CanvasGroup& inner);
    };
    const Case cases[] = {
        {"not interactable", [](Button& b, CanvasGroup&, CanvasGroup&) { b.SetInteractable(false); }},
        {"disabled", [](Button& b, CanvasGroup&, CanvasGroup&) { b.SetEnabled(false); }},
        {"object inactive", [](Button& b, CanvasGroup&, CanvasGroup&) { b.gameObject().SetActive(false); }},
        {"group above not interactable",
         [](Button&, CanvasGroup& outer, CanvasGroup&) { outer.interactable = false; }},
        {"own group not interactable",
         [](Button&, CanvasGroup&, CanvasGroup& inner) { inner.interactable = false; }},
    };
    for (const Case& c : cases) {
        auto panel = GameObject::Create("Panel");
        auto outer = panel->AddComponent<CanvasGroup>();
        auto button = MakeButton(&panel->transform());
        // The inner group sits on the button's own object and the outer one on its parent, so the
        // last two cases cover both levels.
        auto inner = button->gameObject().AddComponent<CanvasGroup>();
        int calls = 0;
        button->onClick.AddListener([&] { ++calls; });
        c.block(*button, *outer, *inner);
        EXPECT_FALSE(button->Click()) << c.name;
        EXPECT_EQ(calls, 0) << c.name;
        // A refused click still leaves a trace: the refusal counter goes up by one although no
        // listener ran.
        EXPECT_EQ(button->refusedInputCount(), 1) << c.name;
    }
}

// Alphas multiply up the hierarchy: 0.5 on the button times 0.5 on the panel gives 0.25. Once the
// inner group ignores its parents, the walk stops there, so alpha reads 0.5 and the panel's
// interactable = false no longer blocks the click.
TEST_F(ButtonTest, GroupsThatIgnoreTheirParentsShieldTheirSubtree) {
    auto panel = GameObject::Create("Panel");
    auto outer = panel->AddComponent<CanvasGroup>();
    outer->interactable = false;
    outer->alpha = 0.5f;
    auto button = MakeButton(&panel->transform());
    auto inner = button->gameObject().AddComponent<CanvasGroup>();
    inner->alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button->gameObject()), 0.25f);
    inner->ignoreParentGroups = true;
    EXPECT_TRUE(button->Click());
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button->gameObject()), 0.5f);
    // A disabled group has no say.
    inner->ignoreParentGroups = false;
    // The outer group is still marked not interactable and the inner one defers to it again, so
    // only disabling the outer component can make the button interactable here.
    outer->SetEnabled(false);
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(ButtonTest, ListenersMayChangeTheListWhileItRuns) {
    auto button = MakeButton();
    std::vector<std::string> calls;
    // Captured by reference because the first listener is added before this id exists. It gets its
    // real value below, ahead of the first click.
    ListenerList<>::ListenerId second = 0;
    button->onClick.AddListener([&] {
        calls.push_back("first");
        button->onClick.RemoveListener(second);
        button->onClick.AddListener([&] { calls.push_back("added"); });
    });
    second = button->onClick.AddListener([&] { calls.push_back("second"); });
    button->onClick.AddListener([] { throw std::runtime_error("listener failed"); });
    button->onClick.AddListener([&] { calls.push_back("last"); });

    // A removal takes effect within the running pass, so "second" is skipped before its turn. An
    // addition waits for the next pass, and the throwing listener is logged without keeping "last"
    // from running.
    button->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "listener failed"));

    calls.clear();
    button->Click();
    // The first listener adds another "added" on this click too, but only the one from the
    // previous click runs, hence a single entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last", "added"}));
    EXPECT_FALSE(button->onClick.RemoveListener(second)); // already gone
    button->onClick.RemoveAllListeners();
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
    calls.clear();
    button->Click();
    EXPECT_TRUE(calls.empty());
}

// Completion must arrive during DestroyImmediate itself: no frame is stepped before the flag is
// checked.
TEST_F(ButtonTest, DestroyingTheButtonEndsItsStream) {
    auto button = MakeButton();
    bool completed = false;
    auto sub =
        button->OnClickAsObservable().Subscribe([] {}, [](std::exception_ptr) {}, [&] { completed = true; });
    DestroyImmediate(Ref<GameObject>(&button->gameObject()));
    EXPECT_TRUE(completed);
}

TEST_F(ButtonTest, SliderKeepsItsValueInRange) {
    auto slider = GameObject::Create("Slider")->AddComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider->SetValue(0.75f);
    slider->SetValue(0.75f); // unchanged: no notice
    slider->SetValue(3.0f);
    slider->SetValueWithoutNotify(0.25f);
    // 0.75 is heard once, 3.0 is heard as the clamped 1.0, and the silent 0.25 is not heard though
    // it does become the value.
    EXPECT_EQ(heard, (std::vector<float>{0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);

    slider->SetMinValue(-80.0f);
    slider->SetMaxValue(0.0f); // value 0.25 is now above the range
    // Narrowing the range clamps the stored value at once: 0.25 drops to the new maximum 0, which
    // is the top of -80..0 and so reads 1 when normalized.
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
    slider->SetWholeNumbers(true);
    slider->SetNormalizedValue(0.3f);
    // -80 + 0.3 * 80 = -56, already a whole number, so rounding leaves it there.
    EXPECT_FLOAT_EQ(slider->value(), -56.0f);
    // NaN fails every ordered comparison, so a clamp has to treat it explicitly; here it lands on
    // the minimum.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slider->value(), -80.0f);

    slider->SetInteractable(false);
    EXPECT_FALSE(slider->Drag(1.0f));
    EXPECT_FLOAT_EQ(slider->value(), -80.0f);
}

// Only the first tap is heard. The silent setter turns the toggle back on, SetIsOn(true) then
// changes nothing and so gives no notice, and the last tap is refused, leaving it on.
TEST_F(ButtonTest, ToggleFlipsOnTapWhenItAcceptsInput) {
    auto toggle = GameObject::Create("Toggle")->AddComponent<Toggle>();
    std::vector<bool> heard;
    auto sub = toggle->OnValueChangedAsObservable().Subscribe([&](bool v) { heard.push_back(v); });
    EXPECT_TRUE(toggle->isOn());
    toggle->Click();
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(true);
    toggle->SetInteractable(false);
    toggle->Click();
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(toggle->isOn());
    sub->Dispose();
}

} // namespace
} // namespace rr::platform

namespace rr::platform {
namespace {

class PressRecorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
    RR_COMPONENT(PressRecorder)

public:
    // Borrowed, not owned. It must point to a live vector before any pointer event arrives, since
    // the handlers use it unchecked.
    std::vector<std::string>* events = nullptr;
    void OnPointerDown(const PointerEventData&) override { events->push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { events->push_back("up"); }
};

// Down and up go to the handlers on the object whether or not the button accepts the tap; the
// return value and the click depend on acceptance.
TEST_F(ButtonTest, TapSendsDownUpThenClick) {
    auto button = MakeButton();
    std::vector<std::string> events;
    auto recorder = button->gameObject().AddComponent<PressRecorder>();
    recorder->events = &events;
    button->onClick.AddListener([&] { events.push_back("click"); });
    EXPECT_TRUE(UiEvents::Tap(button->gameObject()));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click"}));

    // A button that refuses the tap still sees the finger.
    events.clear();
    button->SetInteractable(false);
    EXPECT_FALSE(UiEvents::Tap(button->gameObject()));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

} // namespace
} // namespace rr::platform
