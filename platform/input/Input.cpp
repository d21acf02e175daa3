/*
 * Keeps one input frame and a pointer state derived from it, both refreshed by Sample. Sample
 * fills the frame from the source, works out the pointer from the mouse or the first touch, then
 * hands the frame to SwipeGesture. The button, touch and pointer getters only read this shared
 * state, so their answers hold until the next Sample or an engine reset.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/input/SwipeGesture.h"

namespace rr::platform {

namespace {

struct State {
    std::shared_ptr<IInputSource> source;
    InputFrame frame;
    Vector2 pointerPosition;
    bool pointerDown = false;
    bool pointerHeld = false;
    bool pointerUp = false;
};

State& S() {
    static State state;
    return state;
}

bool ValidButton(int button) {
    // Guards the array index: an id outside 0 to 2 reads as a button that is not in use.
    return button >= 0 && button < InputFrame::kButtonCount;
}

} // namespace

void Input::EnsureEngineHooks() {
    static const bool installed = [] {
        Engine::AddFrameHook(FramePhase::Input, 0, [] { Input::Sample(); });
        Engine::AddResetHook([] {
            State& s = S();
            s.source.reset();
            s.frame.Clear();
            // Clear leaves the mouse position alone, so the reset has to set it separately.
            s.frame.mousePosition = {};
            s.pointerPosition = {};
            s.pointerDown = s.pointerHeld = s.pointerUp = false;
        });
        return true;
    }();
    (void)installed;
}

namespace {
// Hooks are installed before main, never while the engine is walking a hook list.
[[maybe_unused]] const bool kHooksInstalled = (Input::EnsureEngineHooks(), true);
} // namespace

void Input::SetSource(std::shared_ptr<IInputSource> source) {
    EnsureEngineHooks();
    // The frame already sampled stays as it is; the new source is first read at the next Sample.
    // Null is accepted and means no input.
    S().source = std::move(source);
}

const std::shared_ptr<IInputSource>& Input::source() {
    return S().source;
}

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && S().frame.mouseButtons[static_cast<std::size_t>(button)].pressed;
}
bool Input::GetMouseButton(int button) {
    return ValidButton(button) && S().frame.mouseButtons[static_cast<std::size_t>(button)].held;
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && S().frame.mouseButtons[static_cast<std::size_t>(button)].released;
}
Vector2 Input::mousePosition() {
    return S().frame.mousePosition;
}

int Input::touchCount() {
    return static_cast<int>(S().frame.touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = S().frame.touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetPointerDown() {
    return S().pointerDown;
}
bool Input::GetPointer() {
    return S().pointerHeld;
}
bool Input::GetPointerUp() {
    return S().pointerUp;
}
Vector2 Input::pointerPosition() {
    return S().pointerPosition;
}

void Input::Sample() {
    State& s = S();
    if (s.source) {
        s.source->Sample(s.frame);
    } else {
        s.frame.Clear();
    }

    const InputFrame::Button& primary = s.frame.mouseButtons[0];
    // The released flag counts as use because held can already be false on the lift frame; without
    // it the mouse's pointerUp would be missed.
    if (primary.pressed || primary.held || primary.released) {
        s.pointerDown = primary.pressed;
        s.pointerHeld = primary.held;
        s.pointerUp = primary.released;
        s.pointerPosition = s.frame.mousePosition;
    } else if (!s.frame.touches.empty()) {
        // When the first finger lifts while a second stays down, pointerUp is true for that frame.
        // On the next frame the second finger is at the front, so the pointer is held again
        // without a pointerDown.
        const Touch& first = s.frame.touches.front();
        const bool lifted = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
        s.pointerDown = first.phase == TouchPhase::Began;
        s.pointerHeld = !lifted;
        s.pointerUp = lifted;
        s.pointerPosition = first.position;
    } else {
        s.pointerDown = s.pointerHeld = s.pointerUp = false;
    }

    // Runs last so that handlers reading Input see this frame's pointer state, not the previous
    // one.
    SwipeGesture::Dispatch(s.frame);
}

} // namespace rr::platform
