/*
 * Turns explosion settings into damage, pushes and a particle effect. Each damage entry becomes a
 * fixed-update routine that waits out its delay and then hits the registered actors in range. Each
 * push entry grows a pooled sphere collider with a tween, and the effect is a pooled particle
 * system watched until it ends. Explosion only starts this work; the spheres and effects are
 * despawned later by their own callbacks and routines.
 */
#include "gameplay/explosions/ExplosionCreator.h"

#include "framework/pools/ObjectPool.h"
#include "framework/routines/GameRoutineManager.h"
#include "framework/routines/Routine.h"
#include "framework/routines/RoutineExtension.h"
#include "gameplay/health/HealthSystemComponent.h"
#include "gameplay/helpers/EngineExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"

#include <memory>
#include <vector>

namespace rr::gameplay {

using framework::GameRoutineManager;
using framework::ObjectPool;
using framework::Routine;
using framework::RoutineExtension;
using framework::RoutineType;
using platform::GameObject;
using platform::ParticleSystem;
using platform::Quaternion;
using platform::Ref;
using platform::SphereCollider;
using platform::Vector3;

namespace {

// Returned by reference so that sphereCollider can both test the one shared template and replace
// it.
Ref<SphereCollider>& SphereTemplate() {
    static Ref<SphereCollider> sphere;
    return sphere;
}

// Position and settings are taken by value: the coroutine can resume after the caller has
// returned, when references to its arguments might dangle.
Routine DamageRoutine(Vector3 position, DamageExplosion explosion) {
    if (explosion.activateAfter > 0.0f)
        co_yield RoutineExtension::WaitForSeconds(nullptr, explosion.activateAfter);
    // A copy: a killed actor leaves the registry while we walk it.
    const std::vector<Ref<HealthSystemComponent>> actors = HealthSystemComponent::Actors();
    // Squared distances spare a square root. With a radius of 5 the limit is 25, so an actor 3
    // units off on one axis and 4 on another sits exactly on the edge and is not hit.
    const float radiusSqr = explosion.radius * explosion.radius;
    for (const auto& actor : actors) {
        // Tested right before each hit, because the list can be out of date and an earlier hit in
        // this loop may have killed or removed a later actor.
        if (!actor || !actor->isActiveAndEnabled() || !actor->Alive().Value()) continue;
        if (!EngineExtensions::LayerCheck(explosion.layerMask.value, actor->gameObject().layer())) continue;
        if ((actor->transform().position() - position).sqrMagnitude() < radiusSqr)
            ExplosionCreator::damageDealer().DealDamage(*actor, explosion.damage);
    }
}

// Polls once per update while the particles live. If the effect is destroyed meanwhile, the
// reference turns empty, which ends the loop and skips the despawn.
Routine EffectWatch(Ref<ParticleSystem> effect) {
    while (effect && effect->IsAlive())
        co_yield nullptr;
    if (effect) ObjectPool::Despawn(Ref<platform::Object>(&effect->gameObject()));
}

} // namespace

DamageDealer& ExplosionCreator::damageDealer() {
    static DamageDealer dealer(DamageType::Normal);
    return dealer;
}

Ref<SphereCollider> ExplosionCreator::sphereCollider() {
    auto& sphere = SphereTemplate();
    if (sphere) return sphere;
    auto object = GameObject::Create("Sphere Coll Explosion");
    object->transform().SetPosition({0.0f, 1000.0f, 0.0f});
    auto body = object->AddComponent<platform::Rigidbody>();
    body->SetCollisionDetectionMode(platform::CollisionDetectionMode::ContinuousDynamic);
    // The large mass makes contacts move the other bodies far more than the sphere.
    body->SetMass(10000.0f);
    sphere = object->AddComponent<SphereCollider>();
    // The template itself stays out of the simulation; only its pooled copies push.
    object->SetActive(false);
    return sphere;
}

void ExplosionCreator::Explosion(const Vector3& position, const ExplosionSettings& settings) {
    for (const auto& explosion : settings.damageExplosionsLayers)
        StartDamage(position, explosion);
    for (const auto& explosion : settings.physicsExplosionsLayers)
        StartPush(position, explosion);
    if (settings.explPS) StartEffect(position, settings.explPS);
}

void ExplosionCreator::StartDamage(const Vector3& position, const DamageExplosion& explosion) {
    GameRoutineManager::RunGameRoutine(DamageRoutine(position, explosion), RoutineType::FixedUpdate, true);
}

void ExplosionCreator::StartPush(const Vector3& position, const PhysicsExplosion& explosion) {
    const Ref<SphereCollider> sphere = ObjectPool::Spawn<SphereCollider>(
        Ref<platform::Object>(sphereCollider()), position, Quaternion::identity(), nullptr, false);
    if (!sphere) return;
    sphere->gameObject().SetLayer(explosion.sphereCollLayer);
    // A reused sphere still has the full radius of its last explosion, so it is shrunk before
    // being switched on; otherwise it would shove everything at once.
    sphere->SetRadius(0.0f);
    sphere->transform().SetPosition(position);
    sphere->gameObject().SetActive(true);

    // Shared by the tween's callbacks, since it has to outlive this function. With a radius of 8
    // and an activateTime of 0.5 it runs from 0 to 8 in half a second.
    auto value = std::make_shared<float>(0.0f);
    platform::Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, explosion.radius,
                         explosion.activateTime)
        ->SetUpdate(platform::UpdateType::Fixed)
        ->OnUpdate([sphere, value, position] {
            if (!sphere) return;
            // Brings the body back to the blast point on each step, as contacts may have pushed it
            // off.
            if (auto body = sphere->gameObject().GetComponent<platform::Rigidbody>())
                body->MovePosition(position);
            sphere->SetRadius(*value);
        })
        ->OnComplete([sphere] {
            if (sphere) ObjectPool::Despawn(Ref<platform::Object>(&sphere->gameObject()));
        });
}

void ExplosionCreator::StartEffect(const Vector3& position, const Ref<ParticleSystem>& effect) {
    const Ref<ParticleSystem> instance = ObjectPool::Spawn<ParticleSystem>(
        Ref<platform::Object>(effect), position, Quaternion::identity(), nullptr, false);
    if (!instance) return;
    instance->transform().SetPosition(position);
    instance->gameObject().SetActive(true);
    // A pooled instance may still hold particles from its last use.
    instance->Clear();
    instance->Play();
    GameRoutineManager::RunGameRoutine(EffectWatch(instance), RoutineType::Update, false);
}

} // namespace rr::gameplay
