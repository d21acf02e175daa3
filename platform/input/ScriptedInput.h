#pragma once

#include "platform/input/Touch.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace rr::platform {

// An input source driven by a script, for tests and the app's autopilot. Each finger has its own
// queue of steps; every sampled frame runs one step of every finger:
//   Hold    the finger goes down (Began) at a position and stays down;
//   DragTo  it moves to a position over n frames, evenly (Moved);
//   Wait    it stays where it is for n frames (Stationary);
//   Lift    it goes up (Ended) where it is.
// A finger that is down with nothing queued stays down (Stationary). Finger kMouse is the primary
// mouse button, reported as mouse button 0 and the mouse position instead of a touch.
class ScriptedInput final : public IInputSource {
public:
    static constexpr int kMouse = -1;

    ScriptedInput& Hold(int finger, Vector2 position);
    ScriptedInput& DragTo(int finger, Vector2 position, int frames);
    ScriptedInput& Wait(int finger, int frames);
    ScriptedInput& Lift(int finger);
    // Hold at `from`, drag to `to` over `frames` frames, lift: 1 + frames + 1 frames in all.
    ScriptedInput& Drag(int finger, Vector2 from, Vector2 to, int frames);
    // Down in one frame, up in the next.
    ScriptedInput& Tap(int finger, Vector2 position);

    // Where the mouse is when no button is down.
    void SetMousePosition(Vector2 position);
    // True when every queued step has run (fingers may still be down).
    bool Idle() const;
    bool IsDown(int finger) const;
    // Drops every queued step and lifts nothing: fingers that are down are simply gone next frame.
    void Clear();

    void Sample(InputFrame& frame) override;

private:
    enum class Op { Hold, Move, Wait, Lift };
    struct Step {
        Op op = Op::Wait;
        Vector2 position;
        int frames = 1;
    };
    struct Finger {
        int id = 0;
        bool down = false;
        std::uint64_t pressOrder = 0;
        Vector2 position;
        Vector2 startPosition;
        std::deque<Step> steps;
    };

    Finger& Get(int finger);
    const Finger* Find(int finger) const;

    std::vector<Finger> fingers_; // in the order they first appeared
    Vector2 mousePosition_;
    std::uint64_t pressCounter_ = 0;
};

} // namespace rr::platform
