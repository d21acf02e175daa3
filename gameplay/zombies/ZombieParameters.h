#pragma once

#include "gameplay/explosions/ExplosionSettings.h"
#include "platform/core/Asset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/physics/LayerMask.h"

#include <cstdint>
#include <memory>

namespace rr::gameplay {

// One kind of zombie: its health and speed, its templates and pools, its ragdoll push and the
// distances at which it shows, walks and leaves the level.
class ZombieParameters : public platform::Asset {
    RR_ASSET(ZombieParameters)

public:
    float health = 1.0f;
    // Hundredths of a unit per second.
    float speed = 50.0f;
    float damage = 1.0f;
    std::int32_t massZombie = 1;
    platform::LayerMask stopMask;
    std::int32_t preloadCount = 0;
    std::int32_t preloadAnimationCount = 0;
    std::int32_t preloadFxCount = 50;
    std::int32_t preloadRagdollCount = 50;
    platform::AnimationCurve ragdollImpulseMult = platform::AnimationCurve::Linear(0.0f, 0.0f, 1000.0f, 1000.0f);
    float xForceMultilicator = 15.0f;
    platform::AnimationCurve ragdollImpulseYAdd = platform::AnimationCurve::Linear(0.0f, 0.0f, 1000.0f, 500.0f);
    float yForceMultilicator = 15.0f;
    platform::Ref<platform::GameObject> zombie_Anim;
    platform::Ref<platform::GameObject> zombie_Ragdoll;
    float spawnRagdollTimeLimit = 0.2f;
    std::int32_t spawnRagdollAmountLimit = 2;
    platform::Ref<platform::GameObject> zombie_Game;
    platform::Ref<platform::GameObject> bloodEffect;
    float spawnEffectTimeLimit = 0.2f;
    std::int32_t spawnEffectAmountLimit = 2;
    // The obstacle ray is cast on every n-th walking step.
    std::int32_t RaycastCheckInterval = 3;
    // Squared distances to the vehicle's target.
    float EnableAtSqrDistance = 1600.0f;
    float DisableAtSqrDistance = 400.0f;
    float EnableMovementAtDistance = 500.0f;

    void DeclareFields(platform::FieldVisitor& f) override {
        f("health", health);
        f("speed", speed);
        f("damage", damage);
        f("massZombie", massZombie);
        f("stopMask", stopMask);
        f("preloadCount", preloadCount);
        f("preloadAnimationCount", preloadAnimationCount);
        f("preloadFxCount", preloadFxCount);
        f("preloadRagdollCount", preloadRagdollCount);
        f("ragdollImpulseMult", ragdollImpulseMult);
        f("xForceMultilicator", xForceMultilicator);
        f("ragdollImpulseYAdd", ragdollImpulseYAdd);
        f("yForceMultilicator", yForceMultilicator);
        f("zombie_Anim", zombie_Anim);
        f("zombie_Ragdoll", zombie_Ragdoll);
        f("spawnRagdollTimeLimit", spawnRagdollTimeLimit);
        f("spawnRagdollAmountLimit", spawnRagdollAmountLimit);
        f("zombie_Game", zombie_Game);
        f("bloodEffect", bloodEffect);
        f("spawnEffectTimeLimit", spawnEffectTimeLimit);
        f("spawnEffectAmountLimit", spawnEffectAmountLimit);
        f("RaycastCheckInterval", RaycastCheckInterval);
        f("EnableAtSqrDistance", EnableAtSqrDistance);
        f("DisableAtSqrDistance", DisableAtSqrDistance);
        f("EnableMovementAtDistance", EnableMovementAtDistance);
    }
};

// An exploding zombie's kind: when its countdown starts, how long it runs, and its explosion.
class ExplodingZombieParameters final : public ZombieParameters {
    RR_ASSET(ExplodingZombieParameters)

public:
    float startSqrExplodingDistance = 160.0f;
    float explosionDelay = 1.5f;
    std::shared_ptr<ExplosionSettings> explosionSettings;

    void DeclareFields(platform::FieldVisitor& f) override {
        ZombieParameters::DeclareFields(f);
        f("startSqrExplodingDistance", startSqrExplodingDistance);
        f("explosionDelay", explosionDelay);
        f("explosionSettings", explosionSettings);
    }
};

// A huge zombie's kind: when its blow lands after the attack starts, its reach, and how its
// weapon throws what it hits.
class HugeZombieParameters final : public ZombieParameters {
    RR_ASSET(HugeZombieParameters)

public:
    float animationLengthBeforeAttack = 1.2f;
    // Plain distance, not squared.
    float attackDistance = 4.0f;
    float collidersVelocityMult = 1.0f;
    // 0 also keeps the hit body's spin.
    float collidersTorqueMult = 1.0f;
    platform::LayerMask weaponLayerMask;
    float yVelocityFromMagnitudeMult = 1.0f;

    void DeclareFields(platform::FieldVisitor& f) override {
        ZombieParameters::DeclareFields(f);
        f("animationLengthBeforeAttack", animationLengthBeforeAttack);
        f("attackDistance", attackDistance);
        f("collidersVelocityMult", collidersVelocityMult);
        f("collidersTorqueMult", collidersTorqueMult);
        f("weaponLayerMask", weaponLayerMask);
        f("yVelocityFromMagnitudeMult", yVelocityFromMagnitudeMult);
    }
};

} // namespace rr::gameplay
