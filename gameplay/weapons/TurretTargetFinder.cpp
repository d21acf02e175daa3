#include "gameplay/weapons/TurretTargetFinder.h"

#include "gameplay/zombies/AbstractZombie.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

#include <limits>
#include <span>

namespace rr::gameplay {

using platform::Ref;
using platform::Transform;
using platform::Vector3;

namespace {
// Timers count as due within this of their time: the clock is a sum of float frame deltas.
constexpr double kDueTolerance = 1e-6;
} // namespace

void TurretTargetFinder::SetEnabled(bool value) {
    enabled_ = value;
    if (value) due_ = platform::Time::time() + (settings ? settings->targetScanDelay : 0.0f);
}

void TurretTargetFinder::Tick(double now) {
    if (!enabled_ || now + kDueTolerance < due_) return;
    due_ = now + (settings ? settings->targetScanDelay : 0.0f);
    Scan();
}

void TurretTargetFinder::Scan() {
    Transform* centre = scanCenter.get();
    if (!centre || !settings) {
        currentTarget.SetValue({});
        return;
    }
    const Vector3 p = centre->position();
    localTarget = {};
    targetDistance = settings->closestTarget ? std::numeric_limits<float>::max()
                                             : -std::numeric_limits<float>::max();
    for (const auto& mask : settings->targetMasks) {
        const int count = platform::Physics::OverlapSphereNonAlloc(p, settings->maxRadius,
                                                                    std::span(possibleTargets), mask.value);
        for (int i = 0; i < count; ++i) {
            auto* collider = possibleTargets[static_cast<std::size_t>(i)].get();
            if (!collider) continue;
            if (additionalPredicate && !additionalPredicate(collider->gameObject())) continue;
            Offer(Ref<Transform>(&collider->transform()), p);
        }
        if (localTarget) break;
    }
    if (!localTarget) {
        for (const auto& zombie : AbstractZombie::Zombies()) {
            auto* z = zombie.get();
            if (z && z->isActiveAndEnabled()) Offer(Ref<Transform>(&z->transform()), p);
        }
    }
    currentTarget.SetValue(localTarget);
}

void TurretTargetFinder::Offer(const Ref<Transform>& candidate, const Vector3& p) {
    Transform* t = candidate.get();
    if (!t) return;
    if (additionalPredicate && !additionalPredicate(t->gameObject())) return;
    const Vector3 d = t->position() - p;
    const float distance = d.magnitude();
    const bool better = settings->closestTarget ? distance < targetDistance : distance > targetDistance;
    if (!better) return;
    if (Vector3::Angle(d, scanCenter->forward()) > settings->targetAllowedAngle) return;
    if (distance > settings->maxRadius || distance < settings->minRadius) return;
    localTarget = candidate;
    targetDistance = distance;
}

} // namespace rr::gameplay
