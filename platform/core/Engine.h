#pragma once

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
};

} // namespace rr::platform
