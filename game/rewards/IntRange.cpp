/*
 * Draws random numbers for both range types. The integer draws share one helper that orders the
 * ends and picks uniformly between them; the float range first cuts its ends to integers to use
 * it. The plain float draw goes straight to the generator.
 */
#include "game/rewards/FloatRange.h"
#include "game/rewards/IntRange.h"

#include <cmath>
#include <limits>
#include <utility>

namespace rr::game {

namespace {

std::int32_t UniformInclusive(std::int32_t a, std::int32_t b, platform::Random& random) {
    if (a > b) std::swap(a, b);
    // Widened before subtracting, as b - a can overflow 32 bits. Ends 3 and 5 give a span of 3,
    // offsets 0 to 2 and results 3 to 5.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1u;
    // The full 32-bit range is the raw output itself.
    const std::uint32_t offset = span > std::numeric_limits<std::uint32_t>::max()
                                     ? random.NextUInt()
                                     : random.NextUInt(static_cast<std::uint32_t>(span));
    return static_cast<std::int32_t>(static_cast<std::int64_t>(a) + offset);
}

std::int32_t TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    const double t = std::trunc(static_cast<double>(value));
    // Compared as doubles, which hold both 32-bit limits exactly; casting an out-of-range value
    // would be undefined.
    if (t <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (t >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(t);
}

} // namespace

std::int32_t IntRange::GetRandom(platform::Random& random) const {
    return UniformInclusive(from, to, random);
}

float FloatRange::GetRandom(platform::Random& random) const {
    return random.Range(from, to);
}

std::int32_t FloatRange::GetRandomInt(platform::Random& random) const {
    return UniformInclusive(TruncateToInt(from), TruncateToInt(to), random);
}

} // namespace rr::game
