/*
 * Sends a shot to the spot where its target stands at launch. Initialize checks target and
 * settings, Launch turns the shot and plays a tween, and the tween's completion calls Arrive,
 * which either starts the hit or returns the shot to its pool. The tween is reused between
 * flights, so OnDisable has to stop it before the object serves again.
 */
#include "gameplay/weapons/HomingAmmo.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

namespace rr::gameplay {

using platform::Quaternion;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

void HomingAmmo::Initialize(const Ref<Transform>& target_, std::shared_ptr<const IAmmoSettings> ammoSettings,
                            bool createMuzzle) {
    // Without a target the shot leaves before the base class sets anything up for a flight.
    if (!target_) {
        ReturnToPool();
        return;
    }
    AbstractAmmo::Initialize(target_, std::move(ammoSettings), createMuzzle);
    conv_settings_ = dynamic_cast<const HomingAmmoSettings*>(settings.get());
    if (!conv_settings_) {
        platform::Log::Error("HomingAmmo needs HomingAmmoSettings");
        ReturnToPool();
        return;
    }
    Launch();
}

void HomingAmmo::Launch() {
    if (!target) {
        ReturnToPool();
        return;
    }
    Transform& self = transform();
    const Vector3 p = self.position();
    const Vector3 d = targetPos() - p;
    // A zero offset has no direction to look along, so it is tested before the angle.
    if (d.sqrMagnitude() > 0.0f && Vector3::Angle(self.forward(), d) <= conv_settings_->homingAllowedAngle) {
        const float t = conv_settings_->rotateLerpSpeed * platform::Time::fixedDeltaTime();
        self.SetRotation(Quaternion::Slerp(self.rotation(), Quaternion::LookRotation(d), t));
    }
    // The end is where the target stands now; it may walk away meanwhile.
    const Vector3 end = target->position();
    const float duration = conv_settings_->FlightTime((end - p).magnitude());
    // The callback is registered only when the tween is made; doing it on each launch could stack
    // up arrivals. It holds a Ref, so the tween does not keep the shot alive.
    if (!moveTask_) {
        moveTask_ = platform::MoveTween::Create();
        moveTask_->OnComplete([self = Ref<HomingAmmo>(this)] {
            if (auto* ammo = self.get()) ammo->Arrive();
        });
    }
    moveTask_->Play(Ref<Transform>(&self), end, duration);
}

void HomingAmmo::Arrive() {
    Transform* t = target.get();
    // A target that was switched off still has a valid Ref, so being active is checked as well as
    // existing.
    if (!t || !t->gameObject().activeInHierarchy()) {
        ReturnToPool();
        return;
    }
    StartHit();
}

void HomingAmmo::OnDisable() {
    AbstractAmmo::OnDisable();
    // A tween left running would go on moving the disabled shot and could report an arrival for a
    // flight that has ended. It is null when no launch has happened yet.
    if (moveTask_) moveTask_->Kill(false);
}

} // namespace rr::gameplay
