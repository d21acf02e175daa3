/*
 * Ties the boss's health, movement and turrets to the rest of the level through the message
 * broker. Awake finds the components and makes the subscriptions, and Start then sets the movement
 * going. When health turns from alive to dead, the boss is shut down first and the death message
 * goes out after that. The subscriptions call back into this object, so they are dropped when it
 * is destroyed.
 */
#include "gameplay/boss/BossController.h"

#include "gameplay/boss/BossMessages.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidbodyConstraints.h"
#include "platform/rx/MessageBroker.h"

#include <memory>

namespace rr::gameplay {

using platform::RigidbodyConstraints;

void BossController::Awake() {
    rig = GetComponent<platform::Rigidbody>();
    // Position x stays free, the axis along which BossMovement keeps pace with the vehicle;
    // OnDeath lifts these limits.
    if (auto* body = rig.get())
        body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezePositionZ |
                             RigidbodyConstraints::FreezeRotationZ);
    health = GetComponent<IHealthSystem>();
    movementComponent = GetComponent<BossMovement>();

    if (auto* own = health.get()) {
        // Dies on the change to dead only: the first value may come before the health is set up.
        auto wasAlive = std::make_shared<bool>(own->Alive().Value());
        subscriptions_.Add(own->Alive().Subscribe([this, wasAlive](bool alive) {
            // Values true, false count as one death; a first false does not, and false, true,
            // false dies only at the last step.
            const bool died = *wasAlive && !alive;
            *wasAlive = alive;
            if (!died) return;
            OnDeath();
            platform::rx::MessageBroker::Default().Publish(BossDeadMessage{});
        }));
    } else {
        platform::Log::Error("BossController: no health system on the boss; it cannot die");
    }

    // Each turret's current target at once, then every change.
    for (const auto& turret : turretControllers) {
        auto* controller = turret.get();
        if (!controller) continue;
        // The handler keeps only this handle and calls a static method, so it does not need the
        // boss itself.
        const platform::Ref<platform::Component> id(controller);
        subscriptions_.Add(controller->targetFinder.currentTarget.Subscribe(
            [id](const platform::Ref<platform::Transform>& target) { PublishTarget(target, id); }));
    }
}

void BossController::Start() {
    if (auto* movement = movementComponent.get())
        movement->StartRoutine(movement->WaitCar());
    else
        platform::Log::Error("BossController: no BossMovement on the boss; it stays where it stands");
}

void BossController::OnDeath() {
    // With no constraints left, physics may move and turn the body on every axis.
    if (auto* body = rig.get()) body->SetConstraints(RigidbodyConstraints::None);
    if (auto collider = GetComponent<platform::Collider>()) collider->SetEnabled(false);
    if (auto* movement = movementComponent.get()) {
        // A follow routine left running would go on setting the position each frame and override
        // the physics.
        movement->StopAllRoutines();
        movement->SetEnabled(false);
    }
    if (auto* machine = onDeathMachine.get())
        machine->SendEvent(ON_DEATH_EVENT);
    else
        platform::Log::Error("BossController: no death machine to tell \"OnDeath\"");
}

void BossController::PublishTarget(const platform::Ref<platform::Transform>& target,
                                   const platform::Ref<platform::Component>& turret) {
    platform::rx::MessageBroker::Default().Publish(BossTargetChangedMessage{target, turret});
}

void BossController::OnDestroy() {
    subscriptions_.Dispose();
}

} // namespace rr::gameplay
