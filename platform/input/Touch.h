#pragma once

#include "platform/math/Vector2.h"

#include <array>
#include <vector>

namespace rr::platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame. Positions in pixels, origin at the bottom left of the screen.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 startPosition; // where the finger went down
    Vector2 deltaPosition; // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// What a source reports for one frame: the mouse buttons (0 primary, 1 secondary, 2 middle), the
// mouse position, and the fingers on the screen in the order they went down. A finger reported
// Ended or Canceled is gone the frame after.
struct InputFrame {
    struct Button {
        bool pressed = false;  // went down this frame
        bool held = false;     // is down (also on the frame it went down)
        bool released = false; // went up this frame
    };
    static constexpr int kButtonCount = 3;

    std::array<Button, kButtonCount> mouseButtons{};
    Vector2 mousePosition;
    std::vector<Touch> touches;

    void Clear() {
        mouseButtons = {};
        touches.clear();
    }
};

// Where input comes from: the app's autopilot, a test script, a device. Sampled once per frame in
// the engine's Input phase.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Fills `frame`, which holds the previous frame's report.
    virtual void Sample(InputFrame& frame) = 0;
};

} // namespace rr::platform
