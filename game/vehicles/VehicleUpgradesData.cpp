/*
 * Looks up a vehicle's upgrade table by part, then level, then step, and answers a miss with null
 * or nullopt.
 */
#include "game/vehicles/VehicleUpgradesData.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace rr::game {

std::optional<std::span<const ResourceData>> UpgradeLevelData::GetStepUpgradeCost(std::int32_t step) const {
    // With 3 steps, indexes 0 to 2 have a cost and 3 has none.
    if (step < 0 || step >= ProgressLimit()) return std::nullopt;
    return std::span<const ResourceData>(upgradeSteps[static_cast<std::size_t>(step)].resourceItems);
}

const IUpgradeData* VehicleUpgradableItem::GetLevel(std::int32_t step) const {
    // Must come before the clamp, whose upper bound would be -1 for an empty list. With 3 levels,
    // step 5 reads level 2 and step -1 reads level 0.
    if (UpgradeLevels.empty()) return nullptr;
    const auto last = static_cast<std::int32_t>(UpgradeLevels.size()) - 1;
    return &UpgradeLevels[static_cast<std::size_t>(std::clamp(step, 0, last))];
}

const IVehicleUpgradableItem* VehicleUpgradesData::GetUpgrade(VehicleItemType type) const {
    for (const auto& item : upgradables)
        if (item.type == type) return &item;
    platform::Log::Warning(fmt::format("UPGRADE NOT FOUND type: {0}", ToString(type)));
    return nullptr;
}

const IUpgradeData* VehicleUpgradesData::GetUpgradeLevel(VehicleItemType type, std::int32_t level) const {
    const auto* upgrade = GetUpgrade(type);
    return upgrade ? upgrade->GetLevel(level) : nullptr;
}

} // namespace rr::game
