#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace rr::platform {

// The part of the screen not covered by notches and rounded corners, in pixels from the bottom
// left. Headless: the whole screen unless the app or a test sets one; a set area is clipped to the
// screen. Engine::Reset restores the whole screen.
class SafeArea {
public:
    static Rect rect();
    static void Set(const Rect& area);
    static void Clear();
    // The area as anchors of a screen-covering rectangle (0..1).
    static Vector2 anchorMin();
    static Vector2 anchorMax();
};

} // namespace rr::platform
