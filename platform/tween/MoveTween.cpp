/*
 * Moves a transform along a straight line between two captured positions; Play re-arms the same
 * tween, then hands it to the tween manager again.
 */
#include "platform/tween/MoveTween.h"

#include "platform/tween/Tweens.h"

namespace rr::platform {

std::shared_ptr<MoveTween> MoveTween::Create() {
    return std::make_shared<MoveTween>();
}

void MoveTween::Play(const Ref<Transform>& target, const Vector3& end, float duration) {
    Kill(false);
    target_ = target;
    endGiven_ = end;
    Rearm(duration);
    Tweens::Add(shared_from_this());
}

void MoveTween::Capture(bool relative) {
    if (Transform* t = target_.get()) start_ = t->position();
    end_ = relative ? start_ + endGiven_ : endGiven_;
}

void MoveTween::Apply(int, float eased) {
    Transform* t = target_.get();
    if (!t) return;
    // Both ends are set directly, because start_ + (end_ - start_) * 1 can miss end_ by a rounding
    // error.
    if (eased == 1.0f) {
        t->SetPosition(end_);
    } else if (eased == 0.0f) {
        t->SetPosition(start_);
    } else {
        t->SetPosition(start_ + (end_ - start_) * eased);
    }
}

} // namespace rr::platform
