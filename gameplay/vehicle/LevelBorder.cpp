/*
 * Acts on whatever stays inside the border's trigger: cars on the mask get their steering angle
 * limited, and any attached rigid body is pushed along z. Both effects follow curves over the same
 * distance.
 */
#include "gameplay/vehicle/LevelBorder.h"

#include "gameplay/vehicle/PlayerCar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <fmt/format.h>

namespace rr::gameplay {

void LevelBorder::OnTriggerStay(platform::Collider& other) {
    const float borderZ = transform().position().z;
    // The probe lies 10 units against `direction`, so ClosestPoint gives the collider's face on
    // that side. With direction 1, a collider centred at z 5 reaching 1 unit each way and the
    // border at 0, `d` is 4.
    const auto probe = other.transform().position() + platform::Vector3(0.0f, 0.0f, direction) * -10.0f;
    const float d = std::fabs(other.ClosestPoint(probe).z - borderZ);

    if (carLayerMask.Contains(other.gameObject().layer())) {
        if (auto car = other.GetComponentInParent<PlayerCar>()) {
            const float limit = carRotationCurve.Evaluate(d) * carRotationCurveMult * direction;
            if (platform::Log::MinimumLevel() <= platform::LogLevel::Info)
                platform::Log::Info(fmt::format("CurrentMaxAllowed: {0}, CurAngle: {1}, Distance: {2}", limit,
                                                car->curAngle, d));
            // Only one side is limited: for direction 1 a limit of 20 cuts 35 to 20 but leaves -35
            // alone.
            if ((direction > 0.0f && limit < car->curAngle) || (direction < 0.0f && limit > car->curAngle)) {
                car->curAngle = limit;
                if (auto* controller = car->gc.get()) controller->angle = limit;
            }
        }
    }
    if (auto* body = other.attachedRigidbody().get())
        body->AddForce(platform::Vector3(0.0f, 0.0f, 1.0f) * forceCurve.Evaluate(d) * forceCurveMult *
                           direction,
                       forceMode);
}

} // namespace rr::gameplay
