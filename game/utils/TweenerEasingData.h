/*
 * Holds an easing choice as authored data and applies it to a tween on request.
 */
#pragma once

#include "platform/core/FieldVisitor.h"
#include "platform/math/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace rr::game {

// An authored easing: a curve or one of the standard eases.
struct TweenerEasingData {
    bool enabledAnimationCurve = false;
    platform::AnimationCurve animationCurve;
    platform::Ease ease = platform::Ease::Unset;

    // Returns what SetEase returns, so calls can be chained. An empty tween is handed back
    // untouched.
    platform::TweenPtr DoEase(const platform::TweenPtr& tween) const {
        if (!tween) return tween;
        // The flag alone decides; the option not chosen keeps its authored value but has no
        // effect.
        return enabledAnimationCurve ? tween->SetEase(animationCurve) : tween->SetEase(ease);
    }

    void DeclareFields(platform::FieldVisitor& f) {
        f("enabledAnimationCurve", enabledAnimationCurve);
        f("animationCurve", animationCurve);
        f("ease", ease);
    }
};

} // namespace rr::game
