#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

#include <cstddef>
#include <functional>

namespace rr::platform {

// Tweens of a transform's world or local position, rotation (to Euler angles, by the shortest path)
// and local scale. The tween stops silently when the transform is destroyed.
TweenPtr DOMove(const Ref<Transform>& target, const Vector3& endValue, float duration);
TweenPtr DOLocalMove(const Ref<Transform>& target, const Vector3& endValue, float duration);
TweenPtr DORotate(const Ref<Transform>& target, const Vector3& endEulerAngles, float duration);
TweenPtr DOLocalRotate(const Ref<Transform>& target, const Vector3& endEulerAngles, float duration);
TweenPtr DOScale(const Ref<Transform>& target, const Vector3& endValue, float duration);
TweenPtr DOScale(const Ref<Transform>& target, float endValue, float duration);

// The same on a live transform (a component's own transform()); the tween holds it by handle.
inline TweenPtr DOMove(Transform& target, const Vector3& endValue, float duration) {
    return DOMove(Ref<Transform>(&target), endValue, duration);
}
inline TweenPtr DOLocalMove(Transform& target, const Vector3& endValue, float duration) {
    return DOLocalMove(Ref<Transform>(&target), endValue, duration);
}
inline TweenPtr DORotate(Transform& target, const Vector3& endEulerAngles, float duration) {
    return DORotate(Ref<Transform>(&target), endEulerAngles, duration);
}
inline TweenPtr DOLocalRotate(Transform& target, const Vector3& endEulerAngles, float duration) {
    return DOLocalRotate(Ref<Transform>(&target), endEulerAngles, duration);
}
inline TweenPtr DOScale(Transform& target, const Vector3& endValue, float duration) {
    return DOScale(Ref<Transform>(&target), endValue, duration);
}
inline TweenPtr DOScale(Transform& target, float endValue, float duration) {
    return DOScale(Ref<Transform>(&target), endValue, duration);
}

// The tween manager: every live tween, advanced by the engine's frame (Normal tweens in the Update
// phase with the scaled or unscaled frame time, Fixed tweens in each physics step with the fixed
// step time). Main thread only.
class Tweens {
public:
    using FloatGetter = std::function<float()>;
    using FloatSetter = std::function<void(float)>;

    // A float through a getter and a setter.
    static TweenPtr To(FloatGetter getter, FloatSetter setter, float endValue, float duration);

    // Takes a made tween into the frame (the DO... functions do this).
    static TweenPtr Add(TweenPtr tween);

    // Live tweens (those not yet completed or killed).
    static std::size_t ActiveCount();
    // Kills every tween, optionally completing each.
    static void KillAll(bool complete = false);

    // One update of the tweens of `type`: by `unscaledDt` for Normal tweens that ignore the time
    // scale, by `dt` for the others. The frame hooks call this (a test without the engine may too).
    // Tweens made during the current frame wait for the next one.
    static void Update(UpdateType type, float dt, float unscaledDt);

    // Installs the frame and reset hooks; idempotent, done by Add.
    static void EnsureEngineHooks();
};

} // namespace rr::platform
