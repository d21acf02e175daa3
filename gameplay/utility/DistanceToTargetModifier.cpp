/*
 * Repositions the object through two fixed-step subscriptions made on each enabling: one sets the
 * distance to the target, the other adds a smoothed share of the watched velocity. Disabling stops
 * both and may schedule a delayed move under the target's parent, which destruction cancels.
 */
#include "gameplay/utility/DistanceToTargetModifier.h"

#include "framework/lifetime/IDisposableItem.h"
#include "framework/routines/GameRoutineExtension.h"
#include "framework/routines/RoutineExtension.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/rx/Observable.h"

namespace rr::gameplay {

using platform::Vector3;

void DistanceToTargetModifier::OnEnable() {
    subscriptions_.Clear();
    subscriptions_.Add(platform::rx::Observable::EveryFixedUpdate().Subscribe([this](std::int64_t) { MultDistance(); }));
    subscriptions_.Add(
        platform::rx::Observable::EveryFixedUpdate().Subscribe([this](std::int64_t) { InertiaCalculations(); }));
}

// Keeps the direction from the target and replaces the length. With the target at the origin, the
// object at (3, 0, 4) and a distance of 0.5, the direction is (0.6, 0, 0.8) and the new position
// (0.3, 0, 0.4).
void DistanceToTargetModifier::MultDistance() {
    const auto* target = followTarget.get();
    if (!target) return;
    const Vector3 at = target->position();
    // A target on the object itself leaves no direction: the offset is zero.
    transform().SetPosition(at + (transform().position() - at).normalized() * multDistanceValue);
}

void DistanceToTargetModifier::InertiaCalculations() {
    const auto* watcher = physics.get();
    if (!watcher) {
        // Logged once per component, since this runs on every physics step; enabling again does
        // not clear the flag.
        if (!reported_) platform::Log::Error("DistanceToTargetModifier: no physics watcher; no inertia");
        reported_ = true;
        return;
    }
    // With a 0.02 s step and the default 0.5, `inertia` closes 1% of its gap to the velocity per
    // step.
    inertia = Vector3::Lerp(inertia, watcher->velocity, inertiaLerpValuePerSec * platform::Time::fixedDeltaTime());
    transform().SetPosition(transform().position() + inertia * addInertiaMult);
}

void DistanceToTargetModifier::OnDisable() {
    subscriptions_.Clear();
    if (!snapAndParentOnDisable) return;
    if (snap_) snap_->Dispose();
    platform::Ref<DistanceToTargetModifier> self(this);
    snap_ = framework::GameRoutineExtension::ExecuteRoutine(framework::RoutineExtension::DoDelayed(self, [self] {
        // The component or its target may be gone by the time the delay ends, so both are looked
        // up here.
        auto* modifier = self.get();
        const auto* target = modifier ? modifier->followTarget.get() : nullptr;
        if (!target) return;
        modifier->transform().SetParent(target->parent(), false);
        modifier->transform().SetLocalPosition(Vector3::zero());
    }));
}

void DistanceToTargetModifier::OnDestroy() {
    // Clear leaves the container usable for the next enabling; Dispose ends it for good.
    subscriptions_.Dispose();
    if (snap_) snap_->Dispose();
    snap_.reset();
}

} // namespace rr::gameplay
