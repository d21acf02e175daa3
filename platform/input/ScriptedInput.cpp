/*
 * Plays queued finger steps back as input frames. The builder methods append steps to a finger's
 * queue and return the script for chaining; nothing moves until Sample runs. Each Sample first
 * ranks the fingers about to go down, sorts by that rank, then runs at most one step per finger
 * and writes the result as a touch or as mouse button 0. Position and down state live in the
 * finger between samples, so steps can be added while a script is running.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>

namespace rr::platform {

// Creates the finger on first use. The reference is good only until another finger is added, since
// push_back may move the vector's elements.
ScriptedInput::Finger& ScriptedInput::Get(int finger) {
    for (auto& f : fingers_)
        if (f.id == finger) return f;
    Finger added;
    added.id = finger;
    // Starts the mouse finger at the known mouse position; otherwise its first hovering sample
    // would overwrite that position with the default one.
    if (finger == kMouse) added.position = mousePosition_;
    fingers_.push_back(std::move(added));
    return fingers_.back();
}

const ScriptedInput::Finger* ScriptedInput::Find(int finger) const {
    for (const auto& f : fingers_)
        if (f.id == finger) return &f;
    return nullptr;
}

ScriptedInput& ScriptedInput::Hold(int finger, Vector2 position) {
    Get(finger).steps.push_back({Op::Hold, position, 1});
    return *this;
}

ScriptedInput& ScriptedInput::DragTo(int finger, Vector2 position, int frames) {
    Get(finger).steps.push_back({Op::Move, position, frames < 1 ? 1 : frames});
    return *this;
}

ScriptedInput& ScriptedInput::Wait(int finger, int frames) {
    // A queued Wait uses up at least one frame when it runs, so a wait of zero or less must not be
    // queued at all.
    if (frames > 0) Get(finger).steps.push_back({Op::Wait, {}, frames});
    return *this;
}

ScriptedInput& ScriptedInput::Lift(int finger) {
    Get(finger).steps.push_back({Op::Lift, {}, 1});
    return *this;
}

ScriptedInput& ScriptedInput::Drag(int finger, Vector2 from, Vector2 to, int frames) {
    // With frames = 3 this takes five samples: Began at `from`, three Moved, then Ended at `to`.
    return Hold(finger, from).DragTo(finger, to, frames).Lift(finger);
}

ScriptedInput& ScriptedInput::Tap(int finger, Vector2 position) {
    return Hold(finger, position).Lift(finger);
}

void ScriptedInput::SetMousePosition(Vector2 position) {
    mousePosition_ = position;
    // While the button is down the finger keeps its own position, and the next Sample copies that
    // back into mousePosition_.
    if (const Finger* mouse = Find(kMouse); mouse == nullptr || !mouse->down) Get(kMouse).position = position;
}

bool ScriptedInput::Idle() const {
    return std::all_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.steps.empty(); });
}

bool ScriptedInput::IsDown(int finger) const {
    const Finger* f = Find(finger);
    return f != nullptr && f->down;
}

void ScriptedInput::Clear() {
    for (auto& f : fingers_) {
        f.steps.clear();
        f.down = false;
    }
}

void ScriptedInput::Sample(InputFrame& frame) {
    frame.Clear();
    frame.mousePosition = mousePosition_;

    // Touches are reported in the order the fingers went down.
    for (auto& f : fingers_)
        if (!f.down && !f.steps.empty() && f.steps.front().op == Op::Hold) f.pressOrder = ++pressCounter_;
    // Insertion sort: stable, and it allocates nothing (a handful of fingers).
    for (std::size_t i = 1; i < fingers_.size(); ++i)
        for (std::size_t j = i; j > 0 && fingers_[j].pressOrder < fingers_[j - 1].pressOrder; --j)
            std::swap(fingers_[j], fingers_[j - 1]);

    // Ranks are settled by now, so touches come out in press order: if finger 5 is already down
    // and finger 2 goes down in this sample, 5 is still listed first.
    for (auto& f : fingers_) {
        const Vector2 before = f.position;
        // Read before the step runs. Hold and Lift set it themselves, so a finger is still
        // reported on its lift frame, when down is already false.
        bool reported = f.down;
        TouchPhase phase = TouchPhase::Stationary;

        if (!f.steps.empty()) {
            Step& step = f.steps.front();
            switch (step.op) {
            case Op::Hold:
                if (f.down) {
                    phase = TouchPhase::Moved; // already down: a jump
                } else {
                    phase = TouchPhase::Began;
                    // Set only on a real press; a jump while down keeps the original start, so
                    // total travel is still measured from there.
                    f.startPosition = step.position;
                }
                f.down = true;
                reported = true;
                f.position = step.position;
                f.steps.pop_front();
                break;
            // Each frame covers the remaining distance divided by the remaining frames. From x = 0
            // to 30 in 3 frames: 0 + 30/3 = 10, then 10 + 20/2 = 20, then the target itself, which
            // avoids rounding drift.
            case Op::Move:
                // Even steps that land exactly on the target in the last frame.
                f.position = step.frames <= 1 ? step.position
                                              : f.position + (step.position - f.position) /
                                                                 static_cast<float>(step.frames);
                if (--step.frames <= 0) f.steps.pop_front();
                phase = TouchPhase::Moved;
                break;
            case Op::Wait:
                if (--step.frames <= 0) f.steps.pop_front();
                break;
            case Op::Lift:
                // Lifting a finger that is not down uses up a frame but reports nothing.
                if (f.down) {
                    phase = TouchPhase::Ended;
                    f.down = false;
                    reported = true;
                }
                f.steps.pop_front();
                break;
            }
        }
        if (!reported) {
            // A mouse that is up still follows its Move steps, with no button flag set; other
            // fingers that are up move unreported.
            if (f.id == kMouse) frame.mousePosition = mousePosition_ = f.position; // hovering
            continue;
        }

        if (f.id == kMouse) {
            auto& button = frame.mouseButtons[0];
            button.pressed = phase == TouchPhase::Began;
            button.held = f.down;
            button.released = phase == TouchPhase::Ended;
            frame.mousePosition = f.position;
            mousePosition_ = f.position;
            continue;
        }
        Touch touch;
        touch.fingerId = f.id;
        touch.position = f.position;
        touch.startPosition = f.startPosition;
        // On the press frame `before` is where the finger was last left, so the difference would
        // be a false jump.
        touch.deltaPosition = phase == TouchPhase::Began ? Vector2{} : f.position - before;
        touch.phase = phase;
        frame.touches.push_back(touch);
    }
}

} // namespace rr::platform
