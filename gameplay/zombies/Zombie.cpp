/*
 * Steps the ordinary zombie: OnUpdate shows, spawns or walks it by distance and returns false when
 * its updates should end. UpdateStep then stops them and despawns the zombie if it is still alive
 * and enabled, without going through Death.
 */
#include "gameplay/zombies/Zombie.h"

#include "framework/pools/ObjectPool.h"
#include "platform/core/Time.h"

namespace rr::gameplay {

using platform::Ref;
using platform::Vector3;

void Zombie::DeclareFields(platform::FieldVisitor& f) {
    AbstractVertexAnimatedZombie::DeclareFields(f);
    f("zp", zp_);
}

void Zombie::Initialize() {
    AbstractVertexAnimatedZombie::Initialize();
    StartUpdate();
}

void Zombie::UpdateStep() {
    if (OnUpdate(platform::Time::deltaTime())) return;
    StopUpdate();
    // Left behind by the vehicle: out of the level, without a kill.
    auto* health = selfHealthSystem.get();
    if (alive() && isActiveAndEnabled() && health && health->Alive().Value())
        framework::ObjectPool::Despawn(Ref<platform::Object>(&gameObject()));
}

bool Zombie::OnUpdate(float /*deltaTime*/) {
    if (!alive() || !isActiveAndEnabled()) return false;
    auto* target = targetCar.get();
    auto* vehicle = playerVehicle.get();
    auto* vehicleHealth = vehicle ? vehicle->healthSystem.get() : nullptr;
    // A missing or dead car only pauses the zombie: true keeps the updates running.
    if (!zp_ || !target || !vehicleHealth || !vehicleHealth->Alive().Value()) return true;
    const auto& parameters = *zp_;
    const Vector3 position = transform().position();
    const Vector3 aim = target->position();
    Vector3 d = aim - position;
    d.y = 0.0f;
    const float s = d.sqrMagnitude();
    // Both tests must hold. With the default of 400, a zombie at x = 30 and a target at x = 5 give
    // 625 and end the updates; at x = -20 the distance is the same but the zombie stays.
    if (position.x > aim.x && s > parameters.DisableAtSqrDistance) return false;
    const bool near = s < parameters.EnableAtSqrDistance;
    ShowModel(near);
    // The step that spawns the model does not walk; walking begins with a later step.
    if (state == ZombieState::Animated) {
        if (near && s < parameters.EnableMovementAtDistance) UpdateMovement(s, d);
    } else if (state == ZombieState::Null) {
        if (near) InstantiateAnimated();
    }
    return true;
}

void Zombie::UpdateMovement(float /*sqrDistance*/, Vector3 direction) {
    WalkInDirection(direction);
}

void Zombie::OnAnimationFinished(const std::string& /*anim*/) {
    // After an attack clip the zombie faces the target again, level with the ground, and resumes
    // moving.
    if (attack()) {
        if (auto* target = targetCar.get()) {
            Vector3 flat = target->position() - transform().position();
            flat.y = 0.0f;
            transform().SetRotation(platform::Quaternion::LookRotation(flat, Vector3::up()));
        }
        SetAttack(false);
        SetMovement(true);
    }
    PlayFirstClip();
}

} // namespace rr::gameplay
