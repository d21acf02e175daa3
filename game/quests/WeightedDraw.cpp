/*
 * Picks an index by comparing one random number with the running sum of the weights.
 */
#include "game/quests/WeightedDraw.h"

namespace rr::game {

std::optional<std::size_t> DrawByWeight(const std::vector<float>& weights, platform::Random& random) {
    float total = 0.0f;
    for (float w : weights)
        total += w;
    const float r = random.Range(0.0f, total);
    float sum = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // Weights 1, 2, 3 with r = 2.5: the sums run 1, 3, so index 1 wins.
        if (sum >= r) return i;
    }
    return std::nullopt;
}

} // namespace rr::game
