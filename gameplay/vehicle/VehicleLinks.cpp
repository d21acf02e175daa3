/*
 * Finds a model's attachment points by wheel index or part type; the copying lookup is built on
 * the span one.
 */
#include "gameplay/vehicle/VehicleLinks.h"

#include <stdexcept>

namespace rr::gameplay {

platform::Ref<platform::Transform> VehicleLinks::GetWheelAtIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= wheels.size()) return {};
    return wheels[static_cast<std::size_t>(index)];
}

std::vector<platform::Ref<platform::Transform>>
VehicleLinks::GetUpgradeParents(game::VehicleItemType type) const {
    const auto parents = UpgradeParents(type);
    return {parents.begin(), parents.end()};
}

std::span<const platform::Ref<platform::Transform>> VehicleLinks::UpgradeParents(game::VehicleItemType type) const {
    switch (type) {
    case game::VehicleItemType::Engine:
        // A one-element view of the member itself, valid only while this component lives. The
        // wheels view also ends when that vector reallocates.
        return {&parentEngine, 1};
    case game::VehicleItemType::Body:
        return {&parentBody, 1};
    case game::VehicleItemType::Weapon:
        return {&parentWeapon, 1};
    case game::VehicleItemType::Wheels:
        return wheels;
    }
    // Reached for a type without a case above.
    throw std::out_of_range("upgradeType");
}

} // namespace rr::gameplay
