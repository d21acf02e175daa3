#include "platform/math/Random.h"

#include <cmath>

namespace rr::platform {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
constexpr std::uint64_t kIncrement = 1442695040888963407ull;
constexpr std::uint32_t kFloatSteps = 1u << 24; // floats in [0, 1] on a grid every float can hold

} // namespace

void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    NextUInt();
    state_ += seed;
    NextUInt();
}

std::uint32_t Random::NextUInt() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((0u - rotation) & 31u));
}

std::uint32_t Random::NextUInt(std::uint32_t bound) {
    if (bound == 0) return 0;
    // Reject the low values that would make some results one draw more likely than others.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = NextUInt();
        if (r >= threshold) return r % bound;
    }
}

float Random::Value() {
    return static_cast<float>(NextUInt() >> 8u) * (1.0f / static_cast<float>(kFloatSteps));
}

float Random::Range(float min, float max) {
    // k / 2^24 for k in [0, 2^24]: both ends reachable. The span is rounded to float so the product
    // below is exact in double and the result is the same whether or not the compiler fuses it.
    const double t = static_cast<double>(NextUInt(kFloatSteps + 1u)) / static_cast<double>(kFloatSteps);
    const auto span = static_cast<float>(static_cast<double>(max) - static_cast<double>(min));
    auto result = static_cast<float>(static_cast<double>(min) + static_cast<double>(span) * t);
    const float lo = std::fmin(min, max);
    const float hi = std::fmax(min, max);
    return std::fmin(hi, std::fmax(lo, result));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + NextUInt(span));
}

// Rejection sampling keeps every step exact (coordinates on a 2^-23 grid, squares summed in double),
// so the points agree bit for bit across machines, which trigonometric sampling would not.
Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f), z = Range(-1.0f, 1.0f);
        const double sq =
            static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z;
        if (sq <= 1.0) return {x, y, z};
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f);
        const double sq = static_cast<double>(x) * x + static_cast<double>(y) * y;
        if (sq <= 1.0) return {x, y};
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const double sq =
            static_cast<double>(p.x) * p.x + static_cast<double>(p.y) * p.y + static_cast<double>(p.z) * p.z;
        // Points very near the centre give a poorly defined direction.
        if (sq < 1e-4) continue;
        const double length = std::sqrt(sq);
        return {static_cast<float>(p.x / length), static_cast<float>(p.y / length),
                static_cast<float>(p.z / length)};
    }
}

Random& Random::Default() {
    static Random instance;
    return instance;
}

} // namespace rr::platform
