#pragma once

#include "platform/core/FieldVisitor.h"
#include "platform/math/Random.h"

#include <cstdint>

namespace rr::game {

// Both ends included.
struct IntRange {
    std::int32_t from = 0;
    std::int32_t to = 0;

    bool IsInRange(std::int32_t value) const { return from <= value && value <= to; }
    // Uniform over [from, to]; the order of the ends does not matter.
    std::int32_t GetRandom(platform::Random& random = platform::Random::Default()) const;

    void DeclareFields(platform::FieldVisitor& f) {
        f("from", from);
        f("to", to);
    }
};

} // namespace rr::game
