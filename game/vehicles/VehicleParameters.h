#pragma once

#include "game/profile/ResourceData.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rr::game {

// A vehicle's driving values.
class VehicleParameters final : public platform::Asset {
    RR_ASSET(VehicleParameters)

public:
    std::string title;
    float health = 25.0f;
    float regenerationPerSecond = 1.0f;
    float immortalityTime = 3.0f;
    float maxAngle = 60.0f;
    float sensitive = 150.0f;
    float powerEngine = 6.0f;
    float collidingWallForwardPowerMult = 0.75f;
    float maxSpeed = 25.0f;
    float grip = 3.0f;
    float gripKovsh = 8.0f;
    float stiffness = 0.3f;
    std::int32_t massCar = 1000;
    std::int32_t carPrice = 500;
    std::vector<ResourceData> Price;
    float zombieAddForceOnCollideMult = 5.0f;
    float autoDeathVelocity = 3.0f;
    float warningAppearTime = 2.0f;
    float appearAfterWarningTime = 3.0f;
    // Spawned at the vehicle when it has stalled for `warningAppearTime`.
    platform::Ref<platform::GameObject> spawnOnAutoDeath;
    // The authored asset a run-time copy was made from; none on the authored asset.
    std::shared_ptr<VehicleParameters> original;

    // A run-time copy whose `original` is the authored asset, also when made from a copy.
    std::shared_ptr<VehicleParameters> CreateInstance() const;
    // This object when it is already a run-time copy, else a new copy.
    std::shared_ptr<VehicleParameters> ReturnInstance() const;

    void DeclareFields(platform::FieldVisitor& f) override {
        f("title", title);
        f("health", health);
        f("regenerationPerSecond", regenerationPerSecond);
        f("immortalityTime", immortalityTime);
        f("maxAngle", maxAngle);
        f("sensitive", sensitive);
        f("powerEngine", powerEngine);
        f("collidingWallForwardPowerMult", collidingWallForwardPowerMult);
        f("maxSpeed", maxSpeed);
        f("grip", grip);
        f("gripKovsh", gripKovsh);
        f("stiffness", stiffness);
        f("massCar", massCar);
        f("carPrice", carPrice);
        f("Price", Price);
        f("zombieAddForceOnCollideMult", zombieAddForceOnCollideMult);
        f("autoDeathVelocity", autoDeathVelocity);
        f("warningAppearTime", warningAppearTime);
        f("appearAfterWarningTime", appearAfterWarningTime);
        f("spawnOnAutoDeath", spawnOnAutoDeath);
        f("original", original);
    }
};

} // namespace rr::game
