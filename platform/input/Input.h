#pragma once

#include "platform/input/Touch.h"

#include <memory>

namespace rr::platform {

// The input of the current frame, sampled from the current source in the engine's Input phase
// (before Update), so every component reads the same state during a frame. Without a source there
// is no input. The pointer is the primary mouse button or, when it is not in use, the first touch.
// Main thread only.
class Input {
public:
    static void SetSource(std::shared_ptr<IInputSource> source);
    static const std::shared_ptr<IInputSource>& source();

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();

    static int touchCount();
    // Index in the order the fingers went down; an index out of range gives a default Touch.
    static Touch GetTouch(int index);

    // The pointer went down this frame / is down / went up this frame, and where it is in pixels
    // (where it was last, once lifted).
    static bool GetPointerDown();
    static bool GetPointer();
    static bool GetPointerUp();
    static Vector2 pointerPosition();

    // The Input phase's work; the engine calls it once per frame (a test without the engine may too).
    static void Sample();

    // Installs the Input-phase and reset hooks; done by SetSource, idempotent.
    static void EnsureEngineHooks();
};

} // namespace rr::platform
