#include "game/idle/IdleUpgradeConfiguration.h"

#include "framework/logging/GameLog.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rr::game {

namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// A float cut toward zero into 64 bits; out-of-range values saturate.
std::int64_t TruncateTo64(float value) {
    if (std::isnan(value)) return 0;
    constexpr float limit = 9.2233720368547758e18f; // 2^63, the first float beyond int64
    if (value >= limit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

} // namespace

ResourceData IdleUpgradeCost::CalculateUpgradeCost(std::int32_t level) const {
    const std::int32_t c = startCost.Count;
    // 0 as well: the base below divides by the start count.
    if (c <= 0) return ResourceData{false, startCost.Type, 0};
    const float count = static_cast<float>(c);
    const float base = (count * rewardCoefficient + count) / count;
    const float exponent = static_cast<float>(static_cast<std::int64_t>(level) - 1);
    const float price = std::pow(base, exponent) * count;
    // RoundToInt rounds halves to even and saturates (NaN gives 0).
    return ResourceData{false, startCost.Type, std::max(0, platform::Mathf::RoundToInt(price))};
}

ResourceData IdleUpgradeReward::CalculateReward(std::int32_t level, std::int64_t afkTime) const {
    const std::int64_t capped =
        TruncateTo64(std::min(static_cast<float>(afkTime), static_cast<float>(maxRewardInteval)));
    std::int64_t intervals = 1;
    if (rewardInterval <= 0) {
        framework::GameLog::LogErrorFormat("Idle reward interval {0} is not positive; one interval is paid",
                                           rewardInterval);
    } else {
        intervals = std::max<std::int64_t>(capped / rewardInterval, 1);
    }
    const std::int64_t perInterval =
        static_cast<std::int64_t>(startReward.Count) + static_cast<std::int64_t>(level) * additionalReward;
    // Both factors fit 32 bits (or a little more), so the product fits 64; the count saturates rather
    // than wrapping into a negative reward.
    const std::int64_t total =
        std::clamp(perInterval, kInt32Min * 2, kInt32Max * 2) * std::min<std::int64_t>(intervals, kInt32Max);
    return ResourceData{true, startReward.Type,
                        static_cast<std::int32_t>(std::clamp(total, kInt32Min, kInt32Max))};
}

} // namespace rr::game
