#pragma once

#include "platform/core/FieldVisitor.h"
#include "platform/math/Random.h"

#include <cstdint>

namespace rr::game {

// Both ends included.
struct FloatRange {
    float from = 0.0f;
    float to = 0.0f;

    bool IsInRange(float value) const { return from <= value && value <= to; }
    float GetRandom(platform::Random& random = platform::Random::Default()) const;
    // Each end cut toward zero to an int (saturated; NaN reads 0), then uniform over both included.
    std::int32_t GetRandomInt(platform::Random& random = platform::Random::Default()) const;

    void DeclareFields(platform::FieldVisitor& f) {
        f("from", from);
        f("to", to);
    }
};

} // namespace rr::game
