/*
 * Both pointer handlers go through ScaleTo(), which keeps the latest tween in tweenerCore_ so that
 * the next press or release can finish it first.
 */
#include "ui/effects/ButtonScaleAnimator.h"

#include "platform/tween/Tweens.h"

namespace rr::ui {

// Resolved on each call, so a target assigned later is used from the next tween on.
platform::Ref<platform::Transform> ButtonScaleAnimator::Target() const {
    return target ? target : platform::Ref<platform::Transform>(&transform());
}

void ButtonScaleAnimator::OnPointerDown(const platform::PointerEventData&) {
    ScaleTo(pressedScale, pressDuration, pressEase);
}

void ButtonScaleAnimator::OnPointerUp(const platform::PointerEventData&) {
    // Returns to the configured initialScale, not to whatever scale the transform had before the
    // press.
    ScaleTo(initialScale, releaseDuration, releaseEase);
}

void ButtonScaleAnimator::ScaleTo(const platform::Vector3& scale, float duration,
                                  const game::TweenerEasingData& ease) {
    // Finishing the old tween before starting another keeps two tweens from driving the same scale
    // at once.
    if (tweenerCore_) tweenerCore_->Complete();
    tweenerCore_ = ease.DoEase(platform::DOScale(Target(), scale, duration));
}

void ButtonScaleAnimator::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("pressDuration", pressDuration);
    f("releaseDuration", releaseDuration);
    f("pressedScale", pressedScale);
    f("initialScale", initialScale);
    f("pressEase", pressEase);
    f("releaseEase", releaseEase);
    f("target", target);
}

} // namespace rr::ui
