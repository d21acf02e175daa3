/*
 * Turns five limb transforms towards points supplied by an EmergencyBounds. Calculate first lets
 * the bounds move their points and only then aims, so the limbs see this update's positions. It
 * runs once on enable and again whenever a caller asks.
 */
#include "gameplay/ragdoll/FollowBones.h"

namespace rr::gameplay {
namespace {

using platform::Transform;
using platform::Vector3;

// Limbs keep world back as their up direction.
constexpr Vector3 kLimbUp(0.0f, 0.0f, -1.0f);

void Aim(const platform::Ref<Transform>& limb, const Vector3& at) {
    if (auto* l = limb.get()) l->LookAt(at, kLimbUp);
}

void Aim(const platform::Ref<Transform>& limb, const platform::Ref<Transform>& point) {
    // A missing point leaves the limb's rotation as it was.
    if (auto* p = point.get()) Aim(limb, p->position());
}

} // namespace

void FollowBones::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("goAL", goAL);
    f("goAR", goAR);
    f("goFL", goFL);
    f("goFR", goFR);
    f("goH", goH);
    f("emergencyBounds", emergencyBounds);
}

void FollowBones::Awake() {
    rb = GetComponent<platform::Rigidbody>();
}

void FollowBones::OnEnable() {
    Calculate();
}

void FollowBones::Calculate() {
    auto* body = rb.get();
    auto* bounds = emergencyBounds.get();
    if (!body || body->IsSleeping() || !bounds) return;
    bounds->Calculate();
    // Both feet share one point, split along world x: at x = 1 they aim at 1.2 and 0.8. Without
    // that point they keep aiming at the last stored targets.
    if (auto* legs = bounds->point_legs.get()) {
        const Vector3 at = legs->position();
        footTargetR = at + Vector3(kFootSpread, 0.0f, 0.0f);
        footTargetL = at - Vector3(kFootSpread, 0.0f, 0.0f);
    }
    Aim(goAR, bounds->point_arm_R);
    Aim(goAL, bounds->point_arm_L);
    Aim(goFL, footTargetL);
    Aim(goFR, footTargetR);
    Aim(goH, bounds->point_head);
}

} // namespace rr::gameplay
