#include "gameplay/weapons/TurretRotator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace rr::gameplay {

using platform::Mathf;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

void TurretRotator::OnTargetChanged(const Ref<Transform>& target) {
    isRotatedToTarget.SetValue(false);
    tracking_ = false;
    target_ = {};
    targetCollider_ = {};
    Transform* t = target.get();
    if (!t) return;
    target_ = target;
    targetCollider_ = t->gameObject().GetComponent<platform::Collider>();
    hasCollider_ = static_cast<bool>(targetCollider_);
    tracking_ = true;
}

void TurretRotator::FixedStep() {
    if (!tracking_) return;
    // The aim ends with whatever it follows: the collider when there was one, else the target.
    if (hasCollider_) {
        auto* collider = targetCollider_.get();
        if (!collider) {
            tracking_ = false;
            return;
        }
        RotateToTarget(collider->bounds().center);
        return;
    }
    auto* t = target_.get();
    if (!t) {
        tracking_ = false;
        return;
    }
    RotateToTarget(t->position());
}

void TurretRotator::RotateToTarget(const Vector3& targetPos) {
    auto* look = lookPoint.get();
    if (!look || !settings) return;
    const Vector3 d = targetPos - look->position();
    auto* rest = turretForward.get();
    if (rest && Vector3::Angle(rest->forward(), d) <= settings->maxRotateAngle) {
        const Vector3 e = platform::Quaternion::LookRotation(d).eulerAngles();
        const float dt = platform::Time::fixedDeltaTime();
        if (auto* h = horizontalRotator.get()) {
            const Vector3 a = h->eulerAngles();
            h->SetEulerAngles({a.x, Mathf::LerpAngle(a.y, e.y, settings->horizontalRotateSpeed * dt), a.z});
        }
        if (auto* v = verticalRotator.get()) {
            const Vector3 a = v->eulerAngles();
            v->SetEulerAngles({Mathf::LerpAngle(a.x, e.x, settings->verticalRotateSpeed * dt), a.y, a.z});
        }
    }
    isRotatedToTarget.SetValue(Vector3::Angle(d, look->forward()) <= settings->isRotatedAngle);
}

} // namespace rr::gameplay
