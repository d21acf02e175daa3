#pragma once

#include "gameplay/parts/ICarModiferPickup.h"
#include "platform/core/Behaviour.h"

#include <cstdint>

namespace rr::gameplay {

// A scene component that shows a vehicle's part views.
class CarModiferPickupBase : public platform::Behaviour, public ICarModiferPickup {
public:
    std::int32_t vehicleId = 0;

    std::int32_t VehicleId() const override { return vehicleId; }
    void SetVehicleId(std::int32_t id) { vehicleId = id; }

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("vehicleId", vehicleId);
    }
};

} // namespace rr::gameplay
