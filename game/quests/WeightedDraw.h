#pragma once

#include "platform/math/Random.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace rr::game {

// Draws an index by weight: r uniform in [0, total] (both ends), the first entry whose running sum
// reaches r. A zero weight wins only as the first entry with r exactly 0. Nothing for an empty list.
std::optional<std::size_t> DrawByWeight(const std::vector<float>& weights, platform::Random& random);

} // namespace rr::game
