/*
 * Moves the boss by setting its position from frame routines. WaitCar finds the vehicle, places
 * the boss once and tests the gap each frame, then hands over to Follow for the rest of its run.
 * Both share the car field, which WaitCar fills, so Follow started without it ends at once.
 */
#include "gameplay/boss/BossMovement.h"

#include "gameplay/vehicle/PlayerCar.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace rr::gameplay {

using platform::RoutineYield;
using platform::Vector3;

void BossMovement::DriveUp() {
    // Stopping first keeps two routines from both setting the position; the new one places the
    // boss afresh.
    StopAllRoutines();
    StartRoutine(WaitCar());
}

platform::RoutineStep BossMovement::WaitCar() {
    // The routine's state lives in the lambda, and the handle lets it end quietly once the
    // component is gone.
    platform::Ref<BossMovement> self(this);
    bool placed = false;
    bool reported = false;
    platform::RoutineStep follow;
    return [self, placed, reported, follow]() mutable -> RoutineYield {
        // Once following has begun, this routine only passes each frame on to it.
        if (follow) return follow();
        BossMovement* movement = self.get();
        if (!movement) return RoutineYield::Done();
        auto& own = movement->transform();
        if (!placed) {
            movement->car = PlayerCar::instance().Value();
            auto* car = movement->car.get();
            if (!car) {
                // The level's vehicle may come later; say so once and look again next frame.
                if (!reported) platform::Log::Error("BossMovement: no PlayerCar in the scene; the boss waits");
                reported = true;
                return RoutineYield::NextFrame();
            }
            const Vector3 at = own.position();
            own.SetPosition({car->transform().position().x + movement->startOffset.x, at.y + movement->startOffset.y,
                             at.z + movement->startOffset.z});
            placed = true;
        }
        auto* car = movement->car.get();
        if (!car) return RoutineYield::Done();
        // The gap grows as the vehicle's x falls. With the boss at x 0 and offset.x 5, a vehicle
        // at 10 gives -15 and the boss waits; at -6 it gives 1 and following starts, putting the
        // boss at -1.
        const Vector3 d = (own.position() - car->transform().position()) - movement->offset;
        if (d.x > 0.0f) {
            follow = movement->Follow();
            // The first follow step runs in this same frame, so the boss does not lag by one.
            return follow();
        }
        return RoutineYield::NextFrame();
    };
}

platform::RoutineStep BossMovement::Follow() {
    platform::Ref<BossMovement> self(this);
    return [self]() -> RoutineYield {
        BossMovement* movement = self.get();
        return movement && movement->FollowStep() ? RoutineYield::NextFrame() : RoutineYield::Done();
    };
}

bool BossMovement::FollowStep() {
    auto* vehicle = car.get();
    if (!vehicle) return false;
    auto& own = transform();
    const Vector3 at = own.position();
    own.SetPosition({vehicle->transform().position().x + offset.x, at.y + offset.y, at.z + offset.z});
    return true;
}

} // namespace rr::gameplay
