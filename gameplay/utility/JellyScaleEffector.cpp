/*
 * Runs a two-phase position shake as a per-frame routine, started by a broadcast message. The
 * first phase pulls the object toward a point near its parent's origin, the second returns it to
 * `startPos`. `isactive` is held from start to finish, so shakes do not overlap.
 */
#include "gameplay/utility/JellyScaleEffector.h"

#include "gameplay/level/LevelMessages.h"
#include "platform/core/Time.h"
#include "platform/rx/MessageBroker.h"

namespace rr::gameplay {

using platform::RoutineYield;
using platform::Vector3;

void JellyScaleEffector::Awake() {
    subscription_ = platform::rx::MessageBroker::Default().Receive<ShakeMessage>().Subscribe(
        [this](const ShakeMessage&) { Shake(); });
}

void JellyScaleEffector::Shake() {
    // An inactive object runs no routine: nothing to shake.
    if (isactive || !gameObject().activeInHierarchy()) return;
    // Taken only when no shake runs; otherwise a position halfway through would become the resting
    // place.
    startPos = transform().localPosition();
    platform::Ref<JellyScaleEffector> self(this);
    bool out = true;
    auto handle = StartRoutine([self, out]() mutable -> RoutineYield {
        auto* effector = self.get();
        if (!effector) return RoutineYield::Done();
        auto& t = effector->transform();
        // At 60 frames per second the step is about 0.33, so each frame covers a third of the
        // remaining way.
        const float step = platform::Time::deltaTime() * kSpeed;
        if (out) {
            // A rest position of (0, 2, 0) aims at (0, 0.02, 0) and turns back once within 0.1 of
            // it.
            const Vector3 aim = effector->startPos * 0.01f;
            t.SetLocalPosition(Vector3::Lerp(t.localPosition(), aim, step));
            if (Vector3::Distance(t.localPosition(), aim) < kNear) out = false;
            return RoutineYield::NextFrame();
        }
        t.SetLocalPosition(Vector3::Lerp(t.localPosition(), effector->startPos, step));
        // Approximate: an exact match may never come from a lerp in floats.
        if (t.localPosition() == effector->startPos) {
            // Removes the small remainder, so repeated shakes do not drift.
            t.SetLocalPosition(effector->startPos);
            effector->isactive = false;
            return RoutineYield::Done();
        }
        return RoutineYield::NextFrame();
    });
    // Stays false if the routine could not start, which lets the next message try again.
    isactive = static_cast<bool>(handle);
}

void JellyScaleEffector::OnDestroy() {
    if (subscription_) subscription_->Dispose();
    subscription_.reset();
}

} // namespace rr::gameplay
