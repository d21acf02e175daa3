/*
 * Runs the life of a tween: Advance uses up the delay, Start reads the start value, ApplyProgress
 * turns time into a value, and Finish sets the last value and reports completion. Complete takes
 * the same path at once, without waiting. state_ leaves Active on a kill or at the end, and from
 * then on Advance, Kill and Complete do nothing until Rearm.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <exception>

namespace rr::platform {

namespace {

// Frame times are floats; a tween whose summed steps fall short of its duration by less than this
// has reached it (50 steps of 0.02f sum to 0.99999998).
constexpr double kEndTolerance = 1e-5;

} // namespace

Tween::Tween(float duration)
    : duration_(duration > 0.0f ? duration : 0.0f), bornFrame_(Engine::inFrame() ? Time::frameCount() : -1) {}

// The update type and time scale choice carry over from the previous run, as the callbacks do.
void Tween::Rearm(float duration) {
    duration_ = duration > 0.0f ? duration : 0.0f;
    delay_ = 0.0f;
    delayLeft_ = 0.0;
    position_ = 0.0;
    loops_ = 1;
    loop_ = 0;
    loopType_ = LoopType::Restart;
    ease_ = Easing::kDefault;
    curve_.reset();
    relative_ = false;
    started_ = false;
    state_ = State::Active;
    bornFrame_ = Engine::inFrame() ? Time::frameCount() : -1;
}

std::shared_ptr<Tween> Tween::SetEase(Ease ease) {
    ease_ = ease == Ease::Unset ? Easing::kDefault : ease;
    // EasedAt prefers a curve, so a named ease only takes effect once the curve is gone.
    curve_.reset();
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetEase(const AnimationCurve& curve) {
    curve_ = curve;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetDelay(float seconds) {
    if (!started_) {
        delay_ = seconds > 0.0f ? seconds : 0.0f;
        delayLeft_ = delay_;
    }
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetRelative(bool relative) {
    if (!started_) relative_ = relative;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) {
    updateType_ = type;
    ignoreTimeScale_ = ignoreTimeScale;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}

void Tween::Kill(bool complete) {
    if (state_ != State::Active) return;
    if (complete) {
        Complete();
        return;
    }
    state_ = State::Killed;
}

void Tween::Complete() {
    if (state_ != State::Active) return;
    if (!TargetAlive()) {
        state_ = State::Killed;
        return;
    }
    // Keep this alive while callbacks may drop the last handle.
    const auto self = shared_from_this();
    if (!started_) Start();
    if (loops_ > 0) {
        // Each remaining loop is begun in turn, so that incremental tweens can add up their
        // offsets: with loops_ = 3 and loop_ = 0 this calls BeginLoop(1) and BeginLoop(2).
        while (loop_ + 1 < loops_)
            BeginLoop(++loop_);
    }
    Finish();
}

void Tween::Advance(float dt) {
    if (state_ != State::Active) return;
    if (!TargetAlive()) {
        state_ = State::Killed;
        return;
    }
    const auto self = shared_from_this();
    double step = dt > 0.0f ? dt : 0.0;
    if (!started_) {
        if (delayLeft_ > 0.0) {
            delayLeft_ -= step;
            if (delayLeft_ > kEndTolerance) return;
            // Time beyond the delay counts as play: 0.1 s left and a 0.25 s step give 0.15 s to
            // the tween.
            step = delayLeft_ < 0.0 ? -delayLeft_ : 0.0;
            delayLeft_ = 0.0;
        }
        Start();
    }
    if (duration_ <= 0.0f) {
        if (loops_ < 0) { // an endless tween of no length just holds its end value
            ApplyProgress(1.0f);
            Invoke(&Tween::onUpdate_, "OnUpdate");
            return;
        }
        while (loop_ + 1 < loops_)
            BeginLoop(++loop_);
        Finish();
        return;
    }
    position_ += step;
    // One long step can cross several loops: with a duration of 1 and endless loops, a position of
    // 2.5 begins two more and leaves 0.5.
    while (position_ + kEndTolerance >= duration_) {
        if (loops_ >= 0 && loop_ + 1 >= loops_) {
            Finish();
            return;
        }
        position_ -= duration_;
        // The tolerance lets a loop end slightly early, which would leave a small negative
        // position.
        if (position_ < 0.0) position_ = 0.0;
        BeginLoop(++loop_);
    }
    ApplyProgress(static_cast<float>(position_ / duration_));
    Invoke(&Tween::onUpdate_, "OnUpdate");
}

void Tween::Start() {
    started_ = true;
    Capture(relative_);
    BeginLoop(0);
}

float Tween::EasedAt(float t) const {
    if (curve_) return curve_->Evaluate(t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    return Easing::Evaluate(ease_, t);
}

void Tween::ApplyProgress(float t) {
    // Time is mirrored before easing, so odd loops retrace the same path: a quarter into loop 1
    // reads the ease at 0.75. With a named ease and an even number of loops, a Yoyo tween
    // therefore finishes at its start value.
    const bool backwards = loopType_ == LoopType::Yoyo && loop_ % 2 == 1;
    Apply(loop_, EasedAt(backwards ? 1.0f - t : t));
}

void Tween::Finish() {
    position_ = duration_;
    ApplyProgress(1.0f);
    Invoke(&Tween::onUpdate_, "OnUpdate");
    if (state_ != State::Active) return; // killed by its own OnUpdate
    // Set before the callback, so that OnComplete sees a finished tween and may re-arm it without
    // the new state being overwritten.
    state_ = State::Completed;
    Invoke(&Tween::onComplete_, "OnComplete");
}

void Tween::Invoke(std::function<void()> Tween::*member, const char* what) {
    if (!(this->*member)) return;
    // Held outside the member while it runs, so a callback may replace itself.
    std::function<void()> callback = std::move(this->*member);
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Exception(e, std::string("Tween ") + what);
    } catch (...) {
        Log::Exception("unknown exception", std::string("Tween ") + what);
    }
    // Goes back for the next call unless the callback installed a replacement.
    if (!(this->*member)) this->*member = std::move(callback);
}

} // namespace rr::platform
