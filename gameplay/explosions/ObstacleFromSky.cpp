/*
 * Runs a two-stage trap from two trigger volumes: the first shows a warning, the second hides it
 * and releases the obstacle. Enabling arms both volumes with the same layer mask, and their
 * subscriptions share one disposable set. The stages do not depend on each other, so the second
 * works even if the first never fired.
 */
#include "gameplay/explosions/ObstacleFromSky.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace rr::gameplay {

namespace {
// Switching the collider off is what limits a volume to one firing. The sender must not be empty,
// so callers test it first.
void SwitchOff(const platform::Ref<RXColliderCallbacksSender>& sender) {
    if (auto collider = sender->gameObject().GetComponent<platform::Collider>()) collider->SetEnabled(false);
}
} // namespace

void ObstacleFromSky::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("warningAppearColliderCallbacksSender", warningAppearColliderCallbacksSender);
    f("appearColliderCallbacksSender", appearColliderCallbacksSender);
    f("canTriggerLayerMask", canTriggerLayerMask);
    f("warningAnimator", warningAnimator);
    f("obstacleAnimator", obstacleAnimator);
    f("obstacleRigidbody", obstacleRigidbody);
}

// Overwrites the sender's own filter with this obstacle's mask. The step is a member pointer, so
// the same code serves Warn and Appear.
void ObstacleFromSky::Arm(RXColliderCallbacksSender& sender, void (ObstacleFromSky::*step)()) {
    sender.useLayerMaskCheck = true;
    sender.layerMask = canTriggerLayerMask;
    sender.Initialize();
    platform::Ref<ObstacleFromSky> self(this);
    disposables->Add(sender.UnitedOnColliderEnterCallback.Subscribe([self, step] {
        if (self) ((*self).*step)();
    }));
}

void ObstacleFromSky::OnEnable() {
    if (warningAppearColliderCallbacksSender) {
        Arm(*warningAppearColliderCallbacksSender, &ObstacleFromSky::Warn);
    } else {
        platform::Log::Warning("WarningAppearColliderCallbacksSender didn't set");
    }
    if (!appearColliderCallbacksSender) {
        platform::Log::Error("ObstacleAppearColliderCallbacksSender didn't set");
        return;
    }
    Arm(*appearColliderCallbacksSender, &ObstacleFromSky::Appear);
}

void ObstacleFromSky::OnDisable() {
    // Dispose is final, unlike Clear: a disposed set disposes whatever is added later, so enabling
    // again does not rearm the volumes.
    disposables->Dispose();
}

void ObstacleFromSky::Warn() {
    if (warningAppearColliderCallbacksSender) SwitchOff(warningAppearColliderCallbacksSender);
    if (warningAnimator) {
        warningAnimator->SetTrigger("Appear");
    } else {
        platform::Log::Warning("Warning animator didn't set");
    }
}

void ObstacleFromSky::Appear() {
    if (appearColliderCallbacksSender) SwitchOff(appearColliderCallbacksSender);
    if (obstacleAnimator) obstacleAnimator->SetTrigger("Appear");
    // A kinematic body ignores gravity, so this is what lets the obstacle fall.
    if (obstacleRigidbody) obstacleRigidbody->SetIsKinematic(false);
    if (warningAnimator) warningAnimator->SetTrigger("Disappear");
}

} // namespace rr::gameplay
