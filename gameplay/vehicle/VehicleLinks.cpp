#include "gameplay/vehicle/VehicleLinks.h"

#include <stdexcept>

namespace rr::gameplay {

platform::Ref<platform::Transform> VehicleLinks::GetWheelAtIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= wheels.size()) return {};
    return wheels[static_cast<std::size_t>(index)];
}

std::vector<platform::Ref<platform::Transform>>
VehicleLinks::GetUpgradeParents(game::VehicleItemType type) const {
    switch (type) {
    case game::VehicleItemType::Engine:
        return {parentEngine};
    case game::VehicleItemType::Body:
        return {parentBody};
    case game::VehicleItemType::Weapon:
        return {parentWeapon};
    case game::VehicleItemType::Wheels:
        return wheels;
    }
    throw std::out_of_range("upgradeType");
}

} // namespace rr::gameplay
