#pragma once

#include <cstdint>

namespace rr::platform {

// The engine's clocks. Read by everyone; advanced only by the engine's frame (Engine::Frame), which
// writes State(). Times are kept in double so long sessions do not lose precision; deltas are float.
class Time {
public:
    struct Clock {
        double time = 0.0;         // scaled time since start, seconds
        double unscaledTime = 0.0; // real (virtual-clock) time since start, seconds
        double fixedTime = 0.0;    // scaled time at the start of the current fixed step
        float deltaTime = 0.0f;    // scaled; equals fixedDeltaTime inside a fixed step
        float unscaledDeltaTime = 0.0f;
        float fixedDeltaTime = 0.02f;
        float maximumDeltaTime = 1.0f / 3.0f;
        float timeScale = 1.0f;
        std::int64_t frameCount = 0;
        bool inFixedTimeStep = false;
    };

    static float deltaTime() { return State().deltaTime; }
    static float unscaledDeltaTime() { return State().unscaledDeltaTime; }
    static float fixedDeltaTime() { return State().fixedDeltaTime; }
    static float maximumDeltaTime() { return State().maximumDeltaTime; }
    static double time() { return State().time; }
    static double unscaledTime() { return State().unscaledTime; }
    static double fixedTime() { return State().fixedTime; }
    static float timeScale() { return State().timeScale; }
    static std::int64_t frameCount() { return State().frameCount; }
    static bool inFixedTimeStep() { return State().inFixedTimeStep; }

    static void SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
    static void SetFixedDeltaTime(float dt) { State().fixedDeltaTime = dt; }
    static void SetMaximumDeltaTime(float dt) { State().maximumDeltaTime = dt; }

    // Engine-owned; Engine::Reset() restores the defaults.
    static Clock& State() {
        static Clock clock;
        return clock;
    }
};

} // namespace rr::platform
