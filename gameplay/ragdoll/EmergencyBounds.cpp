/*
 * Drags its transform after a target bone with lag and shifts four referenced points away from
 * their rest places as its own local position changes. Calculate is the entry for each update: it
 * seats the follow state if needed, adjusts the points, then moves and turns the transform. The
 * points are therefore worked out from the local position left by the previous update, not the one
 * about to be set. The follow state restarts after each disable, while the rest places are kept
 * for the component's whole life.
 */
#include "gameplay/ragdoll/EmergencyBounds.h"

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

#include <cmath>
#include <optional>

namespace rr::gameplay {
namespace {

using platform::Mathf;
using platform::Vector3;

// Seat starts this far below the bone, while Calculate aims `gravity` below it. With the default
// 0.25 the first updates therefore rise towards the goal.
constexpr float kStartDrop = 0.5f;
constexpr float kFollowShare = 0.1f;
constexpr float kFollowRate = 2.5f;
constexpr float kTurnRate = 15.0f;

// An arm's limit; none when an authored offset of 0 would divide by zero.
std::optional<float> ArmLimit(const Vector3& p, float offsetBody, float offsetX, float offsetZ, float offsetY) {
    if (offsetZ == 0.0f || offsetY == 0.0f) return std::nullopt;
    // Two blends, first by sideways distance, then by height. With offsets 0.45 (body), 1.2, 0.3
    // (z) and 0.1 (y), |p.z| = 0.3 gives a share of 0.5 and a = p.x + 0.825; p.y = 0.1 gives 0.5
    // again and a limit of p.x + 1.0125.
    const float a = Mathf::Lerp(p.x + offsetBody, p.x + offsetX, (std::fabs(p.z) - 0.5f * offsetZ) / offsetZ);
    const float limit = Mathf::Lerp(a, p.x + offsetX, (p.y - 0.5f * offsetY) / offsetY);
    // A tiny divisor or a broken position can still give infinity or NaN, which must not reach a
    // transform.
    if (!std::isfinite(limit)) return std::nullopt;
    return limit;
}

} // namespace

void EmergencyBounds::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("point_arm_R", point_arm_R);
    f("point_arm_L", point_arm_L);
    f("point_legs", point_legs);
    f("point_head", point_head);
    f("target", target);
    f("offsetHeadPosition_Y", offsetHeadPosition_Y);
    f("offsetLegsPosition_Y", offsetLegsPosition_Y);
    f("offsetArmRPosition_X", offsetArmRPosition_X);
    f("offsetArmRPosition_X_body", offsetArmRPosition_X_body);
    f("offsetArmLPosition_X", offsetArmLPosition_X);
    f("offsetArmLPosition_X_body", offsetArmLPosition_X_body);
    f("offsetArmRPosition_Z", offsetArmRPosition_Z);
    f("offsetArmRPosition_Y", offsetArmRPosition_Y);
    f("offsetArmLPosition_Z", offsetArmLPosition_Z);
    f("offsetArmLPosition_Y", offsetArmLPosition_Y);
    f("gravity", gravity);
    f("currency", currency);
}

void EmergencyBounds::Start() {
    Seat();
}

void EmergencyBounds::OnDisable() {
    // Makes the next Calculate seat the follow again, so a reused object does not trail in from
    // where it was last left.
    seated_ = false;
}

void EmergencyBounds::Seat() {
    seated_ = true;
    if (auto* t = target.get()) {
        targetPos = curPos = t->position() - Vector3(0.0f, kStartDrop, 0.0f);
        curQua = deltaQua = t->rotation();
    }
    deltaPos = Vector3::zero();
    // The rest places may be read only before AdjustPoints has moved anything. Reading them on a
    // later seating would take shifted points for rest places, and the shifts would add up.
    if (hasDefaults_) return;
    hasDefaults_ = true;
    if (auto* h = point_head.get()) defaultHeadPosition = h->localPosition();
    if (auto* l = point_legs.get()) defaultLegsPosition = l->localPosition();
    if (auto* r = point_arm_R.get()) defaultArmRPosition = r->localPosition();
    if (auto* l = point_arm_L.get()) defaultArmLPosition = l->localPosition();
}

void EmergencyBounds::AdjustPoints() {
    const Vector3 p = transform().localPosition();
    if (auto* head = point_head.get()) {
        // At p.y = -0.5 and an offset of 0.3 the limit is -0.2, so the head point goes 0.2 above
        // its rest height. At 0 or more it returns to rest.
        limitedHeadPosition_Y = p.y + offsetHeadPosition_Y;
        const Vector3 h = head->localPosition();
        const float y = limitedHeadPosition_Y < 0.0f ? defaultHeadPosition.y - limitedHeadPosition_Y
                                                     : defaultHeadPosition.y;
        updatePosHeadPoint = {h.x, y, h.z};
        head->SetLocalPosition(updatePosHeadPoint);
    }
    if (auto* legs = point_legs.get()) {
        // Mirrors the head: p.y = 0.322 with an offset of -0.222 gives 0.1, and the legs point
        // drops 0.1 below rest. Working from the rest height each time keeps the shift from
        // growing.
        limitedLegsPosition_Y = p.y + offsetLegsPosition_Y;
        const Vector3 l = legs->localPosition();
        const float y = limitedLegsPosition_Y > 0.0f ? defaultLegsPosition.y - limitedLegsPosition_Y
                                                     : defaultLegsPosition.y;
        updatePosLegsPoint = {l.x, y, l.z};
        legs->SetLocalPosition(updatePosLegsPoint);
    }
    if (auto* arm = point_arm_R.get()) {
        const auto limit = ArmLimit(p, offsetArmRPosition_X_body, offsetArmRPosition_X, offsetArmRPosition_Z,
                                    offsetArmRPosition_Y);
        limitedArmRPosition_X = limit.value_or(0.0f);
        const Vector3 r = arm->localPosition();
        // Only a negative limit moves the right arm, towards larger x: -0.2 puts it 0.2 past its
        // rest place. No limit means the rest place.
        const float x = limit && *limit < 0.0f ? defaultArmRPosition.x - *limit : defaultArmRPosition.x;
        updatePosArmRPoint = {x, r.y, r.z};
        arm->SetLocalPosition(updatePosArmRPoint);
    }
    if (auto* arm = point_arm_L.get()) {
        const auto limit = ArmLimit(p, offsetArmLPosition_X_body, offsetArmLPosition_X, offsetArmLPosition_Z,
                                    offsetArmLPosition_Y);
        limitedArmLPosition_X = limit.value_or(0.0f);
        const Vector3 l = arm->localPosition();
        // The sign is reversed for the left arm, which a positive limit moves towards smaller x.
        const float x = limit && *limit > 0.0f ? defaultArmLPosition.x - *limit : defaultArmLPosition.x;
        updatePosArmLPoint = {x, l.y, l.z};
        arm->SetLocalPosition(updatePosArmLPoint);
    }
}

void EmergencyBounds::Calculate() {
    // The bone follower may call before this component's own start.
    if (!seated_) Seat();
    if (currency) AdjustPoints();
    auto* t = target.get();
    // Without a target the points are still adjusted, but the transform stays where it is.
    if (!t) return;
    const float dt = platform::Time::deltaTime();
    targetPos = t->position() - Vector3(0.0f, gravity, 0.0f);
    // `deltaPos` is the step added on each call, itself eased towards a tenth of the remaining
    // gap. From rest, with a gap of 1 and dt = 0.02, the blend is 0.05 and the first step is 0.1 *
    // 0.05 = 0.005.
    deltaPos = Vector3::Lerp(deltaPos, (targetPos - curPos) * kFollowShare, dt * kFollowRate);
    curPos += deltaPos;
    transform().SetPosition(curPos);
    curQua = t->rotation();
    // `deltaQua` holds the smoothed rotation, not a difference; at dt = 0.02 each call blends 0.3
    // of the way to the bone's rotation.
    deltaQua = platform::Quaternion::Lerp(deltaQua, curQua, dt * kTurnRate);
    transform().SetRotation(deltaQua);
}

} // namespace rr::gameplay
