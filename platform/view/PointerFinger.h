#pragma once

#include "platform/input/ScriptedInput.h"
#include "platform/math/Vector2.h"

#include <memory>

union SDL_Event;

namespace rr::platform::view {

// The mouse as one finger on a scripted input source (the one the autopilot drives): a press is the
// finger going down, a drag moves it, a release lifts it, in screen pixels with the origin at the
// bottom left. A release near where the press began is also a tap on the screens (the control
// under it is clicked). Motion within one frame is merged into one move.
class PointerFinger {
public:
    static constexpr int kFinger = 0;
    // A press and release closer than this (screen pixels) is a tap.
    static constexpr float kTapSlop = 24.0f;

    enum class Request { None, Pause, Quit };

    explicit PointerFinger(std::shared_ptr<ScriptedInput> input) : input_(std::move(input)) {}

    // One event from the window of `windowWidth` x `windowHeight` (its coordinates, top left origin).
    Request Handle(const SDL_Event& event, int windowWidth, int windowHeight);
    // Queues the merged motion; call once before each frame.
    void BeforeFrame();

    bool down() const { return down_; }

private:
    Vector2 ToScreen(int x, int y, int windowWidth, int windowHeight) const;

    std::shared_ptr<ScriptedInput> input_;
    bool down_ = false;
    bool moved_ = false;
    Vector2 pressedAt_;
    Vector2 at_;
    Vector2 queued_; // where the input was last sent
};

} // namespace rr::platform::view
