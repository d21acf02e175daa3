/*
 * Flies a shot along a curve by stepping it once per frame. Initialize records the start point,
 * flight length and launch frame, Update turns elapsed time into progress, and PositionUpdate
 * places the shot between the start and the target's current position. `flying_` gates the
 * stepping and is cleared on arrival, on loss of the target and on disable, so a pooled instance
 * does not carry on an old flight.
 */
#include "gameplay/weapons/AnimationTaskBasedAmmo.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace rr::gameplay {

using platform::Ref;
using platform::Transform;
using platform::Vector3;

DamageDealer& AnimationTaskBasedAmmo::damageDealer() {
    static DamageDealer dealer(DamageType::Normal);
    return dealer;
}

void AnimationTaskBasedAmmo::Initialize(const Ref<Transform>& target_,
                                        std::shared_ptr<const IAmmoSettings> ammoSettings, bool) {
    // Cleared before the early returns below, so a rejected launch cannot leave the flag of an
    // earlier flight set.
    flying_ = false;
    if (!target_) {
        ReturnToPool();
        return;
    }
    // The caller's muzzle flag is ignored and true is passed on. `ammoSettings` is moved from
    // here, so the cast below reads the `settings` member.
    AbstractAmmo::Initialize(target_, std::move(ammoSettings), true);
    // A plain pointer into the object that `settings` keeps alive; it is valid only as long as
    // `settings` still holds that object.
    conv_settings_ = dynamic_cast<const AnimationTaskBasedAmmoSettings*>(settings.get());
    if (!conv_settings_) {
        platform::Log::Error("AnimationTaskBasedAmmo needs AnimationTaskBasedAmmoSettings");
        ReturnToPool();
        return;
    }
    fromPos = transform().position();
    // Measured once at launch: a target that moves away changes the shot's speed, not the duration
    // of the flight.
    length_ = conv_settings_->FlightTime((fromPos - targetPos()).magnitude());
    elapsed_ = 0.0f;
    launchFrame_ = platform::Time::frameCount();
    flying_ = true;
}

void AnimationTaskBasedAmmo::Update() {
    // The flight steps from the frame after its launch.
    if (!flying_ || platform::Time::frameCount() == launchFrame_) return;
    if (!target) {
        // The target is gone: the flight stops where it is and the shot leaves after a while.
        flying_ = false;
        ReturnLater();
        return;
    }
    elapsed_ += platform::Time::deltaTime();
    // 0.5 seconds into a 2 second flight gives 0.25. A length of 0 counts as complete, so the
    // first step already hits.
    const float progress = length_ > 0.0f ? platform::Mathf::Clamp01(elapsed_ / length_) : 1.0f;
    PositionUpdate(progress);
    if (progress < 1.0f) return;
    flying_ = false;
    StartHit();
}

void AnimationTaskBasedAmmo::PositionUpdate(float progress) {
    Transform* t = target.get();
    if (!t || !conv_settings_) return;
    Transform& self = transform();
    const Vector3 prev = self.position();
    const float f = conv_settings_->flyCurve.Evaluate(progress);
    // The end point is read anew on each step, so the path bends after a moving target. With a
    // fraction of 0.25, a start at x 0 and a target at x 8, the shot stands at x 2.
    Vector3 pos = Vector3::Lerp(fromPos, t->position(), f);
    pos.y += conv_settings_->yAddCurve.Evaluate(f) * conv_settings_->yAddCurveMult;
    self.SetPosition(pos);
    // Without movement there is no direction to look along, so the old rotation stays.
    if (pos != prev) self.SetRotation(platform::Quaternion::LookRotation(pos - prev));
}

void AnimationTaskBasedAmmo::OnDisable() {
    AbstractAmmo::OnDisable();
    flying_ = false;
}

} // namespace rr::gameplay
