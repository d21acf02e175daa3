#pragma once

#include <cstdint>
#include <functional>

namespace rr::platform {

// What a routine step waits for before the engine runs its next step.
struct RoutineYield {
    enum class Kind : std::uint8_t {
        NextFrame,   // after the components' Update of the next frame
        EndOfFrame,  // at the end of this frame (the next end of frame when yielded there)
        FixedUpdate, // after the components' FixedUpdate of the next fixed step
        Seconds,     // once `seconds` of scaled time have passed, checked where NextFrame resumes
        Done,        // the routine has ended
    };
    Kind kind = Kind::NextFrame;
    float seconds = 0.0f;

    static constexpr RoutineYield NextFrame() { return {Kind::NextFrame, 0.0f}; }
    static constexpr RoutineYield EndOfFrame() { return {Kind::EndOfFrame, 0.0f}; }
    static constexpr RoutineYield FixedUpdate() { return {Kind::FixedUpdate, 0.0f}; }
    static constexpr RoutineYield Seconds(float s) { return {Kind::Seconds, s}; }
    static constexpr RoutineYield Done() { return {Kind::Done, 0.0f}; }
};

// One routine is a step function called repeatedly; each call runs up to the next wait and says
// what it waits for. Started on a component with Component::StartRoutine: the first step runs at
// once, inside the call. It stops when it returns Done, when stopped by its handle, when its
// object is deactivated or destroyed, or when a step throws (logged through the exception guard).
using RoutineStep = std::function<RoutineYield()>;

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const RoutineHandle&) const = default;

private:
    std::uint64_t id_ = 0;
};

} // namespace rr::platform
