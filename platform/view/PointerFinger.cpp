/*
 * Translates SDL window events into one finger's press, drag and lift on the scripted input, and
 * into requests to pause or quit. Motion only updates the latest position; BeforeFrame forwards
 * it, so many motion events in a frame cost one drag. While no press is held, motion and releases
 * are ignored.
 */
#include "platform/view/PointerFinger.h"

#include "platform/input/Screen.h"
#include "platform/ui/PointerEvents.h"

#include <SDL2/SDL.h>
#include <algorithm>

namespace rr::platform::view {

Vector2 PointerFinger::ToScreen(int x, int y, int windowWidth, int windowHeight) const {
    const float w = static_cast<float>(std::max(1, windowWidth)), h = static_cast<float>(std::max(1, windowHeight));
    const float sx = static_cast<float>(Screen::width()) / w, sy = static_cast<float>(Screen::height()) / h;
    // Scales to screen pixels and flips y: in a 540 x 960 window over a 1080 x 1920 screen, (270,
    // 240) becomes (540, 1440).
    return {static_cast<float>(x) * sx, (h - static_cast<float>(y)) * sy};
}

PointerFinger::Request PointerFinger::Handle(const SDL_Event& event, int windowWidth, int windowHeight) {
    switch (event.type) {
    case SDL_QUIT: return Request::Quit;
    case SDL_WINDOWEVENT:
        return event.window.event == SDL_WINDOWEVENT_CLOSE ? Request::Quit : Request::None;
    case SDL_KEYDOWN:
        return event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0 ? Request::Pause : Request::None;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT || down_) return Request::None;
        down_ = true;
        moved_ = false;
        pressedAt_ = at_ = queued_ = ToScreen(event.button.x, event.button.y, windowWidth, windowHeight);
        input_->Hold(kFinger, at_);
        return Request::None;
    case SDL_MOUSEMOTION:
        if (!down_) return Request::None;
        at_ = ToScreen(event.motion.x, event.motion.y, windowWidth, windowHeight);
        moved_ = true;
        return Request::None;
    case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT || !down_) return Request::None;
        at_ = ToScreen(event.button.x, event.button.y, windowWidth, windowHeight);
        moved_ = true;
        // Sends the last movement before the lift, so the finger leaves from where the button was
        // released.
        BeforeFrame();
        input_->Lift(kFinger);
        down_ = false;
        // Only the two end points count, so a drag that returns to its start is also a tap.
        if ((at_ - pressedAt_).magnitude() <= kTapSlop) UiEvents::TapAt(at_, kFinger);
        return Request::None;
    }
    default: return Request::None;
    }
}

void PointerFinger::BeforeFrame() {
    if (!moved_) return;
    moved_ = false;
    if (at_ == queued_) return;
    queued_ = at_;
    input_->DragTo(kFinger, at_, 1);
}

} // namespace rr::platform::view
