/*
 * Runs the cards' scale animation on a tween passed by reference, so the new tween lands in the
 * caller's own field.
 */
#include "ui/selectors/SelectorItemView.h"

#include "platform/tween/Tweens.h"

namespace rr::ui {

void SelectorItemView::AnimateScale(platform::TweenPtr& tween, const platform::Ref<platform::Transform>& target,
                                    const platform::Vector3& scale, float duration, platform::Ease ease,
                                    bool immediately) {
    if (tween) tween->Kill();
    // Cleared before the target check, so the early return leaves no killed tween behind.
    tween.reset();
    const auto scaled = target ? target : Transform();
    if (!scaled) return;
    tween = platform::DOScale(scaled, scale, duration)->SetEase(ease);
    if (immediately) tween->Complete();
}

} // namespace rr::ui
