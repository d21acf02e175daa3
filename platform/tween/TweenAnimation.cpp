/*
 * Plays one tween on its own transform from settings held in declared fields, with kind choosing
 * the property. Play remembers the value found the first time and builds the tween; Restart puts
 * that value back and plays again. Kill drops the handle but keeps the remembered value.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace rr::platform {

Vector3 TweenAnimation::CurrentValue() const {
    const Transform& t = transform();
    switch (kind) {
    case Kind::Move:
        return t.position();
    case Kind::LocalMove:
        return t.localPosition();
    case Kind::Rotate:
        return t.eulerAngles();
    case Kind::LocalRotate:
        return t.localEulerAngles();
    case Kind::Scale:
        return t.localScale();
    }
    return {};
}

// Writes in the same space CurrentValue reads for each kind; the two switches must stay paired, or
// Restart would put back a value from another space.
void TweenAnimation::SetCurrentValue(const Vector3& value) {
    Transform& t = transform();
    switch (kind) {
    case Kind::Move:
        t.SetPosition(value);
        break;
    case Kind::LocalMove:
        t.SetLocalPosition(value);
        break;
    case Kind::Rotate:
        t.SetEulerAngles(value);
        break;
    case Kind::LocalRotate:
        t.SetLocalEulerAngles(value);
        break;
    case Kind::Scale:
        t.SetLocalScale(value);
        break;
    }
}

void TweenAnimation::Play() {
    if (IsPlaying()) return;
    if (!hasStart_) {
        start_ = CurrentValue();
        hasStart_ = true;
    }
    Transform& target = transform();
    switch (kind) {
    case Kind::Move:
        tween_ = DOMove(target, endValue, duration);
        break;
    case Kind::LocalMove:
        tween_ = DOLocalMove(target, endValue, duration);
        break;
    case Kind::Rotate:
        tween_ = DORotate(target, endValue, duration);
        break;
    case Kind::LocalRotate:
        tween_ = DOLocalRotate(target, endValue, duration);
        break;
    case Kind::Scale:
        tween_ = DOScale(target, endValue, duration);
        break;
    }
    // Must run before the tween starts, as SetDelay and SetRelative are ignored afterwards. A
    // loops value of 0 plays once and a negative one repeats for ever.
    tween_->SetEase(ease)
        ->SetDelay(delay)
        ->SetLoops(loops, loopType)
        ->SetRelative(isRelative)
        ->SetUpdate(ignoreTimeScale);
}

void TweenAnimation::Restart() {
    // Comes first because Play returns early while a tween is playing.
    Kill();
    // Matters for relative tweens: with start 0 and offset 5, a restart at 3 ends at 5, not 8.
    if (hasStart_) SetCurrentValue(start_);
    Play();
}

void TweenAnimation::Kill(bool complete) {
    if (tween_) tween_->Kill(complete);
    tween_.reset();
}

// The remembered start and the running tween are left out, being runtime state.
void TweenAnimation::DeclareFields(FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("kind", kind);
    f("endValue", endValue);
    f("duration", duration);
    f("delay", delay);
    f("ease", ease);
    f("loops", loops);
    f("loopType", loopType);
    f("isRelative", isRelative);
    f("ignoreTimeScale", ignoreTimeScale);
}

} // namespace rr::platform
