/*
 * Small random helpers for list items and floats, which use the default random source unless the
 * caller passes another.
 */
#pragma once

#include "platform/math/Random.h"

#include <vector>

namespace rr::game {

class MathUtils {
public:
    // A uniformly random element; the type's default for an empty list.
    template <class T>
    static T GetRandom(const std::vector<T>& list, platform::Random& random = platform::Random::Default()) {
        // Returns before the draw, so an empty list does not advance the generator.
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
    }
};

class FloatExtensions {
public:
    // Draws between zero and x.
    static float RandomPositive(float x, platform::Random& random = platform::Random::Default()) {
        return random.Range(0.0f, x);
    }
    // Draws from a span centred on zero: x = 2 gives values between -2 and 2.
    static float RandomWithNegative(float x, platform::Random& random = platform::Random::Default()) {
        return random.Range(-x, x);
    }
};

} // namespace rr::game
