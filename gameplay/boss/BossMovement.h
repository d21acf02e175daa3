#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/EngineRoutine.h"
#include "platform/math/Vector3.h"

namespace rr::gameplay {

class PlayerCar;

// Waits beside the start until the player's vehicle has passed, then keeps pace with it.
class BossMovement : public platform::Behaviour {
    RR_COMPONENT(BossMovement)

public:
    // Distance kept from the vehicle while following. Only x is a distance: y and z are added to
    // the boss's own position every frame, so they are authored as 0.
    platform::Vector3 offset;
    // Placement relative to the vehicle at the start.
    platform::Vector3 startOffset;
    platform::Ref<PlayerCar> car;

    // Starts waiting again.
    void DriveUp();
    // Places the boss by the vehicle and waits for it to pass, then follows it.
    platform::RoutineStep WaitCar();
    // Every frame: keep offset.x from the vehicle.
    platform::RoutineStep Follow();

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("offset", offset);
        f("startOffset", startOffset);
    }

private:
    // One frame of following; false once the vehicle is gone.
    bool FollowStep();
};

} // namespace rr::gameplay
