/*
 * Feeds hand-made SDL events to the pointer finger and checks what the engine makes of them:
 * touches with phases and positions, clicks on a real button, and requests to pause or quit. The
 * finger writes into a scripted input that is also set as the engine's input source, so an event
 * shows up as a touch only once a frame is stepped. Window points count from the top left and
 * screen pixels from the bottom left, at two pixels to a point.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/view/PointerFinger.h"
#include "tests/support/EngineFixture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace rr::view_test {
namespace {

using platform::Vector2;

// A 540 x 960 window over the phone's 1080 x 1920 screen, with a button of 200 x 200 screen pixels
// round the screen point (540, 1460): window point (270, 230).
class PointerFingerTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto canvas = platform::GameObject::Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
        auto button = platform::GameObject::Create("Button");
        button->transform().SetParent(&canvas->transform(), false);
        auto rect = button->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta({200.0f, 200.0f});
        // Measured from the middle of the canvas, (540, 960), so 500 up puts the button's centre
        // at y 1460.
        rect->SetAnchoredPosition({0.0f, 500.0f});
        button->AddComponent<platform::Image>();
        button_ = button->AddComponent<platform::Button>();
        platform::Input::SetSource(input_);
        StepFrames(1);
    }

    // SDL_Event is a union, so only the member that belongs to the type is filled; the button
    // argument plays no part in a motion. The window size passed along is what the finger scales
    // by.
    platform::view::PointerFinger::Request Send(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return finger_.Handle(e, 540, 960);
    }

    // Must be declared before finger_, which is constructed from it.
    std::shared_ptr<platform::ScriptedInput> input_ = std::make_shared<platform::ScriptedInput>();
    platform::view::PointerFinger finger_{input_};
    platform::Ref<platform::Button> button_;
};

TEST_F(PointerFingerTest, APressDragAndReleaseIsOneFingerInScreenPixelsFromTheBottomLeft) {
    // Window point (100, 900) becomes x = 100 * 2 = 200 and y = (960 - 900) * 2 = 120.
    Send(SDL_MOUSEBUTTONDOWN, 100, 900);
    StepFrames(1);
    ASSERT_EQ(platform::Input::touchCount(), 1);
    EXPECT_EQ(platform::Input::GetTouch(0).phase, platform::TouchPhase::Began);
    EXPECT_EQ(platform::Input::GetTouch(0).position, (Vector2{200.0f, 120.0f}));
    // Motion within one frame is one move, to where the mouse ended.
    Send(SDL_MOUSEMOTION, 120, 900);
    Send(SDL_MOUSEMOTION, 150, 880);
    // Called after the frame's events and before the frame itself. The touch then stands at the
    // second motion, (150, 880), which is (300, 160) on the screen.
    finger_.BeforeFrame();
    StepFrames(1);
    EXPECT_EQ(platform::Input::GetTouch(0).phase, platform::TouchPhase::Moved);
    EXPECT_EQ(platform::Input::GetTouch(0).position, (Vector2{300.0f, 160.0f}));
    Send(SDL_MOUSEBUTTONUP, 150, 880);
    StepFrames(1);
    EXPECT_EQ(platform::Input::GetTouch(0).phase, platform::TouchPhase::Ended);
    // The ended touch is visible for one frame and gone in the next.
    StepFrames(1);
    EXPECT_EQ(platform::Input::touchCount(), 0);
    EXPECT_EQ(button_->clickCount(), 0);
}

TEST_F(PointerFingerTest, AReleaseNearThePressTapsTheControlUnderIt) {
    struct Case {
        const char* what;
        int pressX, pressY, releaseX, releaseY;
        Uint8 button;
        int clicks;
    };
    // The button covers window x 220 to 320 and y 180 to 280. The slip is 10 by 6 points, about 23
    // screen pixels, and still clicks. The drag starts at x 200, left of the button, and ends on
    // it 140 screen pixels later, which must not click.
    const Case cases[] = {
        {"a tap on the button", 270, 230, 270, 230, SDL_BUTTON_LEFT, 1},
        {"a small slip stays a tap", 265, 230, 275, 236, SDL_BUTTON_LEFT, 1},
        {"a drag off the press is no tap", 200, 230, 270, 230, SDL_BUTTON_LEFT, 0},
        {"a tap beside the button", 100, 230, 100, 230, SDL_BUTTON_LEFT, 0},
        {"the right button is no finger", 270, 230, 270, 230, SDL_BUTTON_RIGHT, 0},
    };
    for (const Case& c : cases) {
        // The button keeps counting across the cases, so each one compares with the count before
        // its press.
        const auto before = button_->clickCount();
        Send(SDL_MOUSEBUTTONDOWN, c.pressX, c.pressY, c.button);
        StepFrames(1);
        Send(SDL_MOUSEBUTTONUP, c.releaseX, c.releaseY, c.button);
        StepFrames(3);
        EXPECT_EQ(button_->clickCount() - before, c.clicks) << c.what;
    }
}

TEST_F(PointerFingerTest, EscapePausesAndClosingQuits) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_EQ(finger_.Handle(key, 540, 960), platform::view::PointerFinger::Request::Pause);
    // SDL sets repeat on the key events of a held key, so holding Escape asks for one pause only.
    key.key.repeat = 1;
    EXPECT_EQ(finger_.Handle(key, 540, 960), platform::view::PointerFinger::Request::None) << "a held key";
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(finger_.Handle(quit, 540, 960), platform::view::PointerFinger::Request::Quit);
}

} // namespace
} // namespace rr::view_test
