/*
 * Moves the parent by the animator's root deltas, then puts this object back at the local pose
 * captured on waking. The parent moves first and carries this object along; the local reset then
 * keeps the same motion from showing twice.
 */
#include "gameplay/utility/AnimatorMotionToParent.h"

namespace rr::gameplay {

void AnimatorMotionToParent::Awake() {
    // Looked up once: moving under another parent later leaves the motion going to this one.
    parent_ = transform().parent();
    animator_ = GetComponent<platform::Animator>();
    startLocalPosition_ = transform().localPosition();
    startLocalRotation_ = transform().localRotation();
}

void AnimatorMotionToParent::OnAnimatorMove() {
    auto* parent = parent_.get();
    auto* animator = animator_.get();
    if (!parent || !animator) return;
    if (transferPosition) {
        parent->SetPosition(parent->position() + animator->deltaPosition());
        transform().SetLocalPosition(startLocalPosition_);
    }
    if (transferRotation) {
        parent->SetRotation(parent->rotation() * animator->deltaRotation());
        transform().SetLocalRotation(startLocalRotation_);
    }
}

} // namespace rr::gameplay
