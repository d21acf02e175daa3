/*
 * Sends taps at screen points and checks which button, if any, receives the click. A tap first
 * finds the topmost graphic under the point, judged by canvas order, sibling order and raycast
 * settings, then passes up from that graphic to the object that handles it. Buttons built by the
 * fixture append their name to a shared list of clicks, which shows both who was hit and how
 * often. Further tests cover canvases that take no hits and listeners that throw.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycaster.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace rr::platform {
namespace {

// Writes the name of the object it sits on, so a test can tell which level of the hierarchy
// received the event. The x position is cut to a whole number to keep the expected text simple.
class TapRecorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
    RR_COMPONENT(TapRecorder)

public:
    // Not owned; it must be set before the first tap, because both handlers use it without a
    // check.
    std::vector<std::string>* events = nullptr;
    void OnPointerDown(const PointerEventData& e) override {
        events->push_back("down " + gameObject().name() + " " + std::to_string(static_cast<int>(e.position.x)));
    }
    void OnPointerUp(const PointerEventData&) override { events->push_back("up " + gameObject().name()); }
};

// A screen canvas (1080 × 1920) with 200 × 100 buttons placed by their centre in screen pixels.
class UiRaycastTest : public test::EngineFixture {
protected:
    Ref<Canvas> MakeCanvas(const std::string& name, int order = 0) {
        auto canvas = GameObject::Create(name)->AddComponent<Canvas>();
        canvas->sortingOrder = order;
        // Sizes the canvas right away, so tests can place buttons and tap without stepping a frame
        // first.
        canvas->FitToScreen();
        return canvas;
    }
    // The order matters. Adding the Image supplies the RectTransform fetched on the next line, and
    // the world position is set after parenting so that the centre is in screen pixels whatever
    // the parent's own position.
    Ref<Button> MakeButton(const std::string& name, Transform& parent, const Vector2& centre) {
        auto go = GameObject::Create(name);
        go->transform().SetParent(&parent, false);
        go->AddComponent<Image>();
        auto rect = go->GetComponent<RectTransform>();
        rect->SetSizeDelta({200, 100});
        go->transform().SetPosition({centre.x, centre.y, 0});
        auto button = go->AddComponent<Button>();
        // The name is copied into the listener, which outlives the reference passed in.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    std::vector<std::string> clicks;
};

// Play covers x 440 to 640 and y 250 to 350, so (600, 340) is inside near a corner and (540, 400)
// misses by 50.
TEST_F(UiRaycastTest, TapAtAScreenPointClicksTheButtonUnderIt) {
    auto canvas = MakeCanvas("Canvas");
    MakeButton("Play", canvas->transform(), {540, 300});
    MakeButton("Settings", canvas->transform(), {900, 1800});

    EXPECT_TRUE(UiEvents::TapAt({600, 340}));
    EXPECT_TRUE(UiEvents::TapAt({900, 1800}));
    EXPECT_FALSE(UiEvents::TapAt({540, 400})) << "above the play button";
    EXPECT_FALSE(UiEvents::TapAt({10, 10}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Settings"}));
}

TEST_F(UiRaycastTest, TheTopmostGraphicTakesTheFinger) {
    struct Case {
        const char* name;
        void (*arrange)(Button& under, Button& over, Canvas& front);
        // The name of the one button that should be clicked, or an empty string when the tap must
        // click nothing.
        const char* expected;
    };
    // Under spans x 440 to 640 and Over 460 to 660, so the tap at x 550 lies in both and each case
    // decides which one gets it. The case with the front canvas reparents with true to keep the
    // world position, otherwise Under could move away from the tap.
    const Case cases[] = {
        {"later sibling lies on top", [](Button&, Button&, Canvas&) {}, "Over"},
        {"a canvas sorted in front wins",
         [](Button& under, Button&, Canvas& front) { under.transform().SetParent(&front.transform(), true); },
         "Under"},
        {"graphic without raycasts lets it through",
         [](Button&, Button& over, Canvas&) { over.GetComponent<Image>()->raycastTarget = false; }, "Under"},
        {"group that does not block lets it through",
         [](Button&, Button& over, Canvas&) { over.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         "Under"},
        {"hidden object lets it through", [](Button&, Button& over, Canvas&) { over.gameObject().SetActive(false); },
         "Under"},
        {"a refusing button still catches the finger",
         [](Button&, Button& over, Canvas&) { over.SetInteractable(false); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        auto back = MakeCanvas("Back", 0);
        auto front = MakeCanvas("Front", 5);
        auto under = MakeButton("Under", back->transform(), {540, 960});
        auto over = MakeButton("Over", back->transform(), {560, 960});
        c.arrange(*under, *over, *front);
        UiEvents::TapAt({550, 960});
        EXPECT_EQ(clicks, std::string(c.expected).empty() ? std::vector<std::string>{}
                                                           : std::vector<std::string>{c.expected});
        // An empty click list alone could also mean that the tap missed. The refusal count proves
        // that Over caught it and did not let it fall through to Under.
        if (std::string(c.expected).empty()) {
            EXPECT_EQ(over->refusedInputCount(), 1);
        }
        // Both canvases go at once, because the fixture lives on through the loop and leftover
        // buttons would catch the next case's tap.
        DestroyImmediate(Ref<GameObject>(&back->gameObject()));
        DestroyImmediate(Ref<GameObject>(&front->gameObject()));
    }
}

TEST_F(UiRaycastTest, ALabelOnAButtonPassesTheTapUpToItsButtonAndHandlers) {
    auto canvas = MakeCanvas("Canvas");
    auto button = MakeButton("Buy", canvas->transform(), {540, 960});
    std::vector<std::string> events;
    button->gameObject().AddComponent<TapRecorder>()->events = &events;
    auto label = GameObject::Create("Price");
    label->transform().SetParent(&button->transform(), false);
    label->AddComponent<Text>()->GetComponent<RectTransform>()->SetSizeDelta({50, 50});
    // Makes sure the label really is the graphic that gets hit. Were the button's own image in
    // front, the rest would pass without testing the way up.
    ASSERT_EQ(UiRaycaster::Raycast({540, 960}).get(), label->GetComponent<Text>().get());

    EXPECT_TRUE(UiEvents::TapAt({540, 960}, 3));
    // The recorder sits on the button, so the events carry its name and not the label's, along
    // with the x of the tap.
    EXPECT_EQ(events, (std::vector<std::string>{"down Buy 540", "up Buy"}));
    EXPECT_EQ(clicks, std::vector<std::string>{"Buy"});
}

// Both buttons lie exactly under the tap, so only the canvas settings can keep them from being
// hit. The second canvas has just its component disabled; its object stays active.
TEST_F(UiRaycastTest, WorldSpaceAndDisabledCanvasesAreNotHit) {
    auto world = MakeCanvas("World");
    world->renderMode = RenderMode::WorldSpace;
    MakeButton("InWorld", world->transform(), {540, 960});
    auto off = MakeCanvas("Off");
    MakeButton("OnDisabledCanvas", off->transform(), {540, 960});
    off->SetEnabled(false);
    EXPECT_FALSE(UiEvents::TapAt({540, 960}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiRaycastTest, AThrowingClickListenerIsLoggedAndTheFrameGoesOn) {
    auto canvas = MakeCanvas("Canvas");
    auto button = MakeButton("Broken", canvas->transform(), {540, 960});
    // Added after the fixture's own listener, so the click is already recorded when this one
    // throws.
    button->onClick.AddListener([] { throw std::runtime_error("click failed"); });
    int streamed = 0;
    auto sub = button->OnClickAsObservable().Subscribe([&] {
        ++streamed;
        throw std::runtime_error("stream failed");
    });
    EXPECT_TRUE(UiEvents::TapAt({540, 960}));
    StepFrames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"Broken"});
    // The stream is notified even though a listener threw before it, and its own exception is
    // caught and logged separately. TapAt still reports the tap as accepted.
    EXPECT_EQ(streamed, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "click failed"));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "stream failed"));
    sub->Dispose();
}

} // namespace
} // namespace rr::platform
