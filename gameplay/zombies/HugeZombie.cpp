/*
 * Turns a stationary enemy towards the car each frame and attacks when the car's predicted
 * position comes within reach. Switching movement on subscribes MovementUpdateTaskMethod to the
 * frame updates; starting an attack fires the animator trigger and switches movement off, so the
 * zombie does not turn during the blow.
 */
#include "gameplay/zombies/HugeZombie.h"

#include "framework/logging/GameLog.h"
#include "gameplay/zombies/ZombieWeapon.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/rx/Observable.h"

#include <stdexcept>

namespace rr::gameplay {

using platform::Ref;
using platform::Vector3;

void HugeZombie::DeclareFields(platform::FieldVisitor& f) {
    AbstractZombie::DeclareFields(f);
    f("zp", zp_);
    zpBase_ = zp_;
}

void HugeZombie::SetZp(std::shared_ptr<ZombieParameters> parameters) {
    auto huge = std::dynamic_pointer_cast<HugeZombieParameters>(parameters);
    // Null is let through and clears the parameters; a wrong kind throws before either pointer is
    // touched.
    if (parameters && !huge)
        throw std::invalid_argument("HugeZombie: the parameters \"" + parameters->name() +
                                    "\" are not HugeZombieParameters (invalid cast)");
    zp_ = std::move(huge);
    zpBase_ = zp_;
}

// Replaces the registry's enable and disable handling: a huge zombie is never listed or counted.
void HugeZombie::OnEnable() {
    SetMovement(true);
}

void HugeZombie::OnDisable() {
    SetMovement(false);
}

void HugeZombie::OnDestroy() {
    StopMovementTask();
    AbstractZombie::OnDestroy();
}

void HugeZombie::StopMovementTask() {
    if (updateTask) updateTask->Dispose();
    updateTask.reset();
}

void HugeZombie::SetMovement(bool value) {
    // Only a change of value acts, so repeated calls do not stack frame subscriptions.
    if (value && !movement_) {
        framework::GameLog::LogRuntime("EnableMovement");
        StopMovementTask();
        const Ref<HugeZombie> self(this);
        updateTask = platform::rx::Observable::EveryUpdate().Subscribe([self](std::int64_t) {
            if (auto* zombie = self.get()) zombie->MovementUpdateTaskMethod();
        });
    } else if (!value && movement_) {
        framework::GameLog::LogRuntime("DisableMovement");
        StopMovementTask();
    }
    movement_ = value;
}

void HugeZombie::SetAttack(bool value) {
    if (value && !attack_) {
        if (auto* a = animator.get()) a->SetTrigger(kAttackTrigger);
        // When the attack starts from MovementUpdateTaskMethod, this ends the subscription that is
        // running at that moment; the rest of that frame's method still completes.
        SetMovement(false);
    }
    attack_ = value;
}

void HugeZombie::AttackEnd() {
    SetAttack(false);
}

void HugeZombie::Initialize() {
    AbstractZombie::Initialize();
    // A zombie taken from its pool again measures the vehicle afresh, not from where it last saw it.
    targetCarLastPos = Vector3::zero();
    speedEstimate_ = 0.0f;
}

void HugeZombie::InstantiateAnimated() {
    AbstractZombie::InstantiateAnimated();
    auto* model = zombieGO.get();
    if (!model) return;
    animator = model->GetComponentInChildren<platform::Animator>(true);
    if (auto weapon = model->GetComponentInChildren<ZombieWeapon>(true)) {
        // The model comes from a pool, so its weapon is told again which parameters and which
        // zombie it serves.
        weapon->zp = zp_;
        weapon->selfZombie = Ref<platform::GameObject>(&gameObject());
    }
}

void HugeZombie::MovementUpdateTaskMethod() {
    auto* target = targetCar.get();
    if (!target || !zp_) return;
    auto& self = transform();
    const Vector3 p = target->position();
    Vector3 look = p - self.position();
    look.y = 0.0f;
    // With the height removed the zombie turns only about the vertical axis. A zero vector has no
    // direction, so the old rotation is kept.
    if (look.sqrMagnitude() > 0.0f) self.SetRotation(platform::Quaternion::LookRotation(look));
    // A frame of no time measures nothing: the last estimate stands.
    const float dt = platform::Time::deltaTime();
    if (dt > 0.0f) speedEstimate_ = (p - targetCarLastPos).magnitude() / dt;
    // A car that moved 0.2 units in 0.02 s is doing 10 units per second; with the default 1.2 s
    // before the blow, the predicted point lies 12 units ahead of it.
    const Vector3 predicted = p + target->forward() * speedEstimate_ * zp_->animationLengthBeforeAttack;
    if ((self.position() - predicted).magnitude() <= zp_->attackDistance) SetAttack(true);
    // Stored last, because the speed above needs the previous frame's position.
    targetCarLastPos = p;
}

} // namespace rr::gameplay
