#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace rr::platform {

// Slots of the frame where other engine modules run their per-frame work. Hooks of one phase run in
// ascending `order` (ties in registration order), after the components' own hook of that phase and
// the engine routines resumed there.
enum class FramePhase {
    FixedUpdate, // inside each fixed step, after the components' FixedUpdate and fixed routines
    Physics,     // inside each fixed step, after FixedUpdate: simulation and contact dispatch
    Input,       // once per frame, before Start and Update: input sampling
    Update,      // after the components' Update and the routines: rx streams, timers, tweens
    LateUpdate,  // after the components' LateUpdate
    EndOfFrame,  // after end-of-frame routines, before deferred destruction and scene unloads
};

using HookId = std::uint64_t;

// Work that makes more work of its own kind (a Start that adds components, an OnDestroy that destroys
// more, scene work that queues scene work, a teardown that creates objects) runs again within the
// same pass, at most this many rounds deep. Reaching the limit is logged as a warning naming the
// work; what is left waits for the next pass (Starts, deferred destruction, scene work, memory
// release) or, where there is no next pass (a scene's removal, Reset), is torn down without hooks.
inline constexpr int kCascadeRoundLimit = 16;

// The source of frame time. The engine asks it once per frame for the seconds since the previous
// frame; tests and the headless app use a VirtualClock with a fixed step.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double NextFrameDelta() = 0;
};

class VirtualClock final : public FrameClock {
public:
    explicit VirtualClock(double step = 1.0 / 60.0) : step_(step) {}
    double NextFrameDelta() override { return step_; }
    double step() const { return step_; }
    void SetStep(double step) { step_ = step; }

private:
    double step_;
};

// The world's driver. One Frame() runs, in order: time; fixed steps while the accumulator holds a
// fixed step (components' FixedUpdate, fixed routines, FixedUpdate hooks, Physics hooks); Input
// hooks; Start of new components; Update, next-frame routines, Update hooks; LateUpdate, LateUpdate
// hooks; end-of-frame routines, EndOfFrame hooks, deferred destruction, scene unloads.
class Engine {
public:
    // One frame with the clock's delta.
    static void Frame();
    // One frame of exactly `dt` seconds (ignores the clock).
    static void Frame(double dt);

    // A clean world: every scene object destroyed, scenes unloaded, time and application settings
    // back to their defaults, engine routines gone, then every reset hook run (so other modules'
    // statics reset too). Frame and reset hook registrations, type registrations and registered
    // resource and scene sources survive.
    static void Reset();

    static HookId AddFrameHook(FramePhase phase, int order, std::function<void()> fn);
    static void RemoveFrameHook(HookId id);
    static HookId AddResetHook(std::function<void()> fn);
    static void RemoveResetHook(HookId id);

    // The clock Frame() uses; the default is a VirtualClock stepping 1/60 s.
    static void SetClock(std::shared_ptr<FrameClock> clock);
    static FrameClock& clock();
    static std::shared_ptr<FrameClock> sharedClock();

    // True while Frame() runs.
    static bool inFrame();

    // Releases the memory of objects and components destroyed outside a frame. Destroying never
    // frees memory itself: handles read empty at once, and the memory goes at the next safe point
    // (the end of the next frame, Reset, or this call). Ignored while engine code is dispatching
    // (inside a frame or a hook), so it is safe from anywhere.
    static void CollectDestroyed();
    // Objects and components destroyed whose memory has not been released yet.
    static std::size_t DestroyedAwaitingRelease();
};

} // namespace rr::platform
