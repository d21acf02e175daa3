#include "game/idle/IdleUpgradeConfiguration.h"

#include <cmath>
#include <limits>

namespace rr::game {

ResourceData IdleUpgradeCost::CalculateUpgradeCost(std::int32_t level) const {
    const double count =
        static_cast<double>(startCost.Count) *
        std::pow(1.0 + static_cast<double>(rewardCoefficient), static_cast<double>(level) - 1.0);
    const double rounded = std::round(count);
    // A far level or a broken coefficient must not wrap the price around.
    const double limit = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    const std::int32_t value = !std::isfinite(rounded) || rounded >= limit
                                   ? std::numeric_limits<std::int32_t>::max()
                               : rounded <= 0.0 ? 0
                                                : static_cast<std::int32_t>(rounded);
    return ResourceData{false, startCost.Type, value};
}

} // namespace rr::game
