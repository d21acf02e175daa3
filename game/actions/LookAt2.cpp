/*
 * Picks a look point, flattens it when keepVertical is set and turns the object toward it.
 * DoLookAt does the whole job, from OnEnter and again from OnLateUpdate unless OnEnter has
 * finished the action. The object and target are read anew on each call, so one that is missing
 * only skips that call.
 */
#include "game/actions/LookAt2.h"

#include "platform/core/GameObject.h"
#include "platform/fsm/FsmParamReader.h"

namespace rr::game {

using platform::Vector3;

LookAt2::LookAt2()
    : keepVertical(true), constraintLocally(true), debug(false), debugLineColor(platform::Color::yellow()) {
    RequireLateUpdate();
}

void LookAt2::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("gameObject", gameObject);
    p.Param("targetObject", targetObject);
    p.Param("targetPosition", targetPosition);
    p.Param("upVector", upVector);
    p.Param("keepVertical", keepVertical);
    p.Param("constraintLocally", constraintLocally);
    p.Param("debug", debug);
    p.Param("debugLineColor", debugLineColor);
    p.Param("everyFrame", everyFrame);
}

void LookAt2::OnEnter() {
    DoLookAt();
    if (!everyFrame) Finish();
}

void LookAt2::OnLateUpdate() {
    DoLookAt();
}

void LookAt2::DoLookAt() {
    const auto self = gameObject.Resolve(Owner());
    if (!self) return;
    const auto target = targetObject.Value();
    Vector3 point;
    if (target) {
        const auto& t = target->transform();
        // The position is an offset in the target's space: for an unrotated, unscaled target at
        // (10, 0, 0), an offset of (0, 2, 0) gives (10, 2, 0).
        point = targetPosition.IsNone() ? t.position() : t.TransformPoint(targetPosition.Value());
    } else if (!targetPosition.IsNone()) {
        point = targetPosition.Value();
    } else {
        return;
    }
    lookAtPosWithVertical_ = point;
    Vector3 up = upVector.IsNone() ? Vector3::up() : upVector.Value();
    auto& transform = self->transform();
    if (keepVertical.Value()) {
        if (constraintLocally.Value()) {
            // Clearing the local height puts the point level with the object along its own up
            // axis, and up is turned the same way to match a tilted object.
            auto local = transform.InverseTransformPoint(point);
            local.y = 0.0f;
            point = transform.TransformPoint(local);
            up = transform.TransformDirection(up);
        } else {
            // Levels the point in world space instead: for an object at height 3, (5, 8, 0)
            // becomes (5, 3, 0).
            point.y = transform.position().y;
        }
    }
    lookAtPos_ = point;
    transform.LookAt(point, up);
}

} // namespace rr::game
