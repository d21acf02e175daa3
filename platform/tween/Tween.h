#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace rr::platform {

enum class LoopType {
    Restart,     // every loop runs from the start value again
    Yoyo,        // every other loop runs backwards
    Incremental, // every loop continues from where the previous one ended
};

// Which clock and frame slot advances a tween.
enum class UpdateType {
    Normal, // every frame, after the components' Update
    Fixed,  // every physics step, with the fixed step time
};

// A value animated from its value when the tween starts (after any delay) to an end value over a
// duration. Made by the DO... functions (Tweens.h) and advanced by the engine's frame from the frame
// after it was made. Settings are chained: DOMove(t, p, 1)->SetEase(Ease::InQuad)->OnComplete(f).
//
// On its last step the value is set to the end value exactly and OnComplete runs once. Kill stops it
// where it is (OnComplete only when asked); Complete jumps to the end at once. A tween whose target
// object is destroyed stops silently. Callbacks that throw are logged and the tween goes on.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    std::shared_ptr<Tween> SetEase(Ease ease);
    // Eases by the curve over [0, 1] instead of a named kind.
    std::shared_ptr<Tween> SetEase(const AnimationCurve& curve);
    std::shared_ptr<Tween> SetDelay(float seconds);
    // Plays `loops` times in all; -1 loops for ever.
    std::shared_ptr<Tween> SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is taken as an offset from the start value.
    std::shared_ptr<Tween> SetRelative(bool relative = true);
    std::shared_ptr<Tween> SetUpdate(UpdateType type, bool ignoreTimeScale = false);
    std::shared_ptr<Tween> SetUpdate(bool ignoreTimeScale) { return SetUpdate(updateType_, ignoreTimeScale); }
    std::shared_ptr<Tween> OnUpdate(std::function<void()> callback);
    std::shared_ptr<Tween> OnComplete(std::function<void()> callback);

    // Stops the tween; with `complete` it first jumps to the end and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end value of the last loop and runs OnUpdate then OnComplete; an endless tween
    // ends at its forward end value.
    void Complete();

    // Not yet completed or killed (a tween waiting out its delay is active).
    bool IsActive() const { return state_ == State::Active; }
    bool IsComplete() const { return state_ == State::Completed; }
    float Duration() const { return duration_; }
    // Seconds played in the current loop.
    float Elapsed() const { return static_cast<float>(position_); }
    int CompletedLoops() const { return loop_; }
    UpdateType updateType() const { return updateType_; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }

    // One step of `dt` seconds; the tween manager calls this.
    void Advance(float dt);
    // True during the frame it was made in; a tween waits for the next frame.
    bool IsBornIn(std::int64_t frame) const { return bornFrame_ == frame; }

protected:
    explicit Tween(float duration);

    // Makes a finished or killed tween new again with another duration: no delay, one loop, the
    // default ease, not yet started, waiting for the next frame. Its callbacks stay.
    void Rearm(float duration);

    // Target still there?
    virtual bool TargetAlive() const = 0;
    // Reads the start value (once, when the delay is over).
    virtual void Capture(bool relative) = 0;
    // Sets the value for loop `loop` at eased progress `eased` (0 start, 1 end; exactly 1 and 0 must
    // give the end and start values exactly).
    virtual void Apply(int loop, float eased) = 0;
    // Incremental loops: loop `loop` begins where loop - 1 ended.
    virtual void BeginLoop(int loop) = 0;

    LoopType loopType() const { return loopType_; }

private:
    friend class Tweens;
    enum class State { Active, Completed, Killed };

    float EasedAt(float t) const;
    void ApplyProgress(float t);
    void Finish();
    void Start();
    void Invoke(std::function<void()> Tween::*member, const char* what);

    float duration_;
    float delay_ = 0.0f;
    double delayLeft_ = 0.0;
    double position_ = 0.0;
    int loops_ = 1;
    int loop_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Easing::kDefault;
    std::optional<AnimationCurve> curve_;
    bool relative_ = false;
    bool started_ = false;
    bool ignoreTimeScale_ = false;
    UpdateType updateType_ = UpdateType::Normal;
    State state_ = State::Active;
    std::int64_t bornFrame_ = -1;
    // In the tween manager's list, so a re-armed tween is listed once.
    bool listed_ = false;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace rr::platform
