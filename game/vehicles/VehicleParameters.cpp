/*
 * Makes run-time copies of a vehicle's driving values, so a change to a copy's own numbers leaves
 * the authored asset as it was.
 */
#include "game/vehicles/VehicleParameters.h"

#include "platform/core/Instantiate.h"

namespace rr::game {

std::shared_ptr<VehicleParameters> VehicleParameters::CreateInstance() const {
    auto copy = std::dynamic_pointer_cast<VehicleParameters>(platform::CloneAsset(*this));
    if (!copy) return copy;
    // Copies of copies all point back at the authored asset.
    copy->original = original ? original
                              : std::static_pointer_cast<VehicleParameters>(
                                    std::const_pointer_cast<platform::Asset>(weak_from_this().lock()));
    return copy;
}

std::shared_ptr<VehicleParameters> VehicleParameters::ReturnInstance() const {
    // A set `original` marks a run-time copy, so calling this repeatedly on a copy does not clone
    // again.
    if (original)
        return std::static_pointer_cast<VehicleParameters>(
            std::const_pointer_cast<platform::Asset>(weak_from_this().lock()));
    return CreateInstance();
}

} // namespace rr::game
