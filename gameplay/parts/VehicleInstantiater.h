#pragma once

#include "gameplay/vehicle/PlayerCar.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/rx/CompositeDisposable.h"

#include <cstdint>

namespace rr::gameplay {

// Shows the active vehicle's model under its own transform and, in a level, hands the model's
// attachment points to the player's vehicle.
class VehicleInstantiater : public platform::Behaviour {
    RR_COMPONENT(VehicleInstantiater)

public:
    // Level scenes only.
    platform::Ref<PlayerCar> carController;
    // The model on show.
    platform::Ref<platform::GameObject> instantidatedVehicle;

    // Replaces the model on show with the vehicle's; an unknown vehicle or one without a model
    // shows nothing.
    virtual void Instantiate(std::int32_t vehicleID);

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::rx::CompositeDisposable subscriptions_;
};

} // namespace rr::gameplay
