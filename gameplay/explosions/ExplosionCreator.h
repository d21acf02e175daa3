#pragma once

#include "gameplay/explosions/ExplosionSettings.h"
#include "gameplay/health/HealthDealers.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/SphereCollider.h"

namespace rr::gameplay {

// Sets explosions off: area damage over the live-actor registry, growing spheres that shove bodies,
// and a pooled particle effect. Holds nothing between calls but the sphere template.
class ExplosionCreator {
public:
    static void Explosion(const platform::Vector3& position, const ExplosionSettings& settings);

    // The dealer every explosion damages through.
    static DamageDealer& damageDealer();
    // The template of the pushing spheres, made on first use and again after its scene has gone.
    static platform::Ref<platform::SphereCollider> sphereCollider();

private:
    static void StartDamage(const platform::Vector3& position, const DamageExplosion& explosion);
    static void StartPush(const platform::Vector3& position, const PhysicsExplosion& explosion);
    static void StartEffect(const platform::Vector3& position,
                            const platform::Ref<platform::ParticleSystem>& effect);
};

} // namespace rr::gameplay
