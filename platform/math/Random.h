#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cstdint>

namespace rr::platform {

// A seedable random source that gives the same sequence on every machine and standard library: a
// PCG32 generator (64-bit state, 32-bit output) with our own mapping to floats and ranges, never the
// standard distributions. One process-wide instance serves the game (Default(), reseeded by
// SetSeed and by Engine::Reset); tests and systems that need their own stream own an instance.
// Not thread-safe: the game draws from it on the main thread only.
class Random {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x5eedu;

    explicit Random(std::uint64_t seed = kDefaultSeed) { Seed(seed); }

    // Restarts this instance's sequence.
    void Seed(std::uint64_t seed);

    // The raw 32-bit output.
    std::uint32_t NextUInt();
    // Uniform in [0, bound); 0 when bound is 0.
    std::uint32_t NextUInt(std::uint32_t bound);

    // Uniform in [0, 1).
    float Value();
    // Uniform in [min, max], both ends included; the order of the ends does not matter.
    float Range(float min, float max);
    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    int Range(int min, int maxExclusive);

    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();
    Vector3 OnUnitSphere();

    static Random& Default();
    static void SetSeed(std::uint64_t seed) { Default().Seed(seed); }

private:
    std::uint64_t state_ = 0;
};

} // namespace rr::platform
