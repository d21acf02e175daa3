/*
 * Runs a particle effect for the time its object is enabled. OnEnable starts the particles and a
 * countdown, Update switches the object off when the countdown ends, and OnDisable stops the
 * particles and can return the object to its pool. Disabling from elsewhere takes the same way
 * out.
 */
#include "gameplay/weapons/PoolableParticleSystem.h"

#include "framework/pools/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace rr::gameplay {

void PoolableParticleSystem::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("particleSystem", particleSystem);
    f("playOnEnable", playOnEnable);
    f("withChildren", withChildren);
    f("despawn", despawn);
    f("disableAfter", disableAfter);
}

void PoolableParticleSystem::Awake() {
    // An assigned system takes precedence; the lookup only fills an empty field.
    if (!particleSystem) particleSystem = GetComponent<platform::ParticleSystem>();
}

void PoolableParticleSystem::OnEnable() {
    auto* system = particleSystem.get();
    if (playOnEnable && system && system->isStopped()) system->Play(withChildren);
    // A `disableAfter` of zero or less means no timed switch-off, so the effect stays until
    // something else disables it.
    disableAfterTask_ = disableAfter > 0.0f ? disableAfter : -1.0f;
}

void PoolableParticleSystem::Update() {
    if (disableAfterTask_ < 0.0f) return;
    disableAfterTask_ -= platform::Time::deltaTime();
    if (disableAfterTask_ > 0.0f) return;
    // Back to the idle marker before the switch-off, so the countdown cannot fire a second time.
    disableAfterTask_ = -1.0f;
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

void PoolableParticleSystem::OnDisable() {
    // Drops a countdown cut short by an early disable; the next OnEnable starts from the full
    // time.
    disableAfterTask_ = -1.0f;
    if (auto* system = particleSystem.get()) system->Stop(withChildren);
    // The pool ignores a second return, so a spawner returning it as well does no harm.
    if (despawn) framework::ObjectPool::Despawn(platform::Ref<platform::Object>(&gameObject()));
}

} // namespace rr::gameplay
