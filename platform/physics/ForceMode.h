#pragma once

#include "platform/math/Vector3.h"

#include <string_view>

namespace rr::platform {

// How AddForce and AddTorque read their argument.
enum class ForceMode {
    Force = 0,          // newtons: scaled by the step time and divided by the mass
    Impulse = 1,        // newton-seconds: divided by the mass, applied whole
    VelocityChange = 2, // metres per second, applied whole, mass ignored
    Acceleration = 5,   // metres per second squared: scaled by the step time, mass ignored
};

std::string_view ToString(ForceMode mode);

// Forces are gathered until the next step in two sums: an acceleration (integrated over the step)
// and a direct velocity change. `inverseMass` is 1 / mass (for torques: the inverse inertia applied
// to the vector beforehand by the caller, so pass 1).
struct ForceAccumulator {
    Vector3 acceleration;
    Vector3 velocityChange;

    void Add(const Vector3& value, ForceMode mode, float inverseMass) {
        switch (mode) {
        case ForceMode::Force:
            acceleration += value * inverseMass;
            break;
        case ForceMode::Acceleration:
            acceleration += value;
            break;
        case ForceMode::Impulse:
            velocityChange += value * inverseMass;
            break;
        case ForceMode::VelocityChange:
            velocityChange += value;
            break;
        }
    }
    // The velocity change these forces make over one step of `dt` seconds.
    Vector3 DeltaOver(float dt) const { return acceleration * dt + velocityChange; }
    void Clear() { acceleration = velocityChange = Vector3::zero(); }
    bool Empty() const {
        return acceleration.sqrMagnitude() == 0.0f && velocityChange.sqrMagnitude() == 0.0f;
    }
};

// The engine's damping: each step multiplies a velocity by clamp(1 - drag * dt, 0, 1).
constexpr float DragFactor(float drag, float dt) {
    const float f = 1.0f - drag * dt;
    return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
}

} // namespace rr::platform
