/*
 * Builds tweens that read and write a value through stored functions, and runs them all from one
 * shared list. The DO... functions and To wrap their target in such a tween and hand it to Add,
 * which lists it once. The engine hooks call Update in each frame and physics step; it advances
 * the tweens of the matching type, then drops the finished ones. A flag in the shared state marks
 * a pass in progress, so that KillAll leaves the list intact while Update walks it by index.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace rr::platform {

namespace {

// A tween of a value of type T read and written through functions. `End` is what the caller gives
// as the end: T itself, or Euler angles for a rotation.
template <class T, class End = T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Alive = std::function<bool()>;

    ValueTween(Getter get, Setter set, Alive alive, End end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), alive_(std::move(alive)),
          endGiven_(end) {}

protected:
    // Without an alive function the target counts as alive; tweens made by To rely on this.
    bool TargetAlive() const override { return !alive_ || alive_(); }

    // Reads the start value and settles the end. A relative end is added to the start: from 2 with
    // 3 given, the end is 5. For a rotation the Euler angles are added per axis and then
    // converted, which is not the same as composing the two rotations.
    void Capture(bool relative) override {
        start_ = get_();
        if constexpr (std::is_same_v<T, Quaternion>) {
            end_ = Quaternion::Euler(relative ? start_.eulerAngles() + endGiven_ : endGiven_);
        } else {
            end_ = relative ? start_ + endGiven_ : endGiven_;
        }
        loopStart_ = start_;
        loopEnd_ = end_;
    }

    // Sets the range Apply works on. Only Incremental loops after the first move it; the others
    // run over the captured range again.
    void BeginLoop(int loop) override {
        if (loopType() != LoopType::Incremental || loop == 0) {
            loopStart_ = start_;
            loopEnd_ = end_;
            return;
        }
        if constexpr (std::is_same_v<T, Quaternion>) {
            // The step is the rotation from start to end, applied on top of the previous loop's
            // end. Each call builds on the last one, so loops must begin one at a time and in
            // order. Normalizing keeps rounding errors from piling up.
            const Quaternion step = end_ * Quaternion::Inverse(start_);
            loopStart_ = loopEnd_;
            loopEnd_ = Quaternion::Normalize(step * loopEnd_);
        } else {
            // Worked out from the loop number, not from the previous loop: from 0 to 10, loop 2
            // runs from 20 to 30.
            const T change = end_ - start_;
            loopStart_ = start_ + change * static_cast<float>(loop);
            loopEnd_ = end_ + change * static_cast<float>(loop);
        }
    }

    void Apply(int, float eased) override {
        // The two ends are written exactly as stored, since interpolating could miss them by a
        // rounding error. Values outside 0 to 1 are not clamped, so an ease may overshoot: 1.1 on
        // a range of 0 to 10 writes 11.
        if (eased == 1.0f) {
            set_(loopEnd_);
        } else if (eased == 0.0f) {
            set_(loopStart_);
        } else if constexpr (std::is_same_v<T, Quaternion>) {
            set_(Quaternion::SlerpUnclamped(loopStart_, loopEnd_, eased));
        } else {
            set_(loopStart_ + (loopEnd_ - loopStart_) * eased);
        }
    }

private:
    Getter get_;
    Setter set_;
    Alive alive_;
    // Kept as given until Capture, because a relative end needs the start value first.
    End endGiven_;
    T start_{};
    T end_{};
    T loopStart_{};
    T loopEnd_{};
};

struct State {
    std::vector<TweenPtr> tweens;
    bool updating = false;
};

// Built on first use, so a tween can be added during static initialization whatever the order of
// the source files.
State& S() {
    static State state;
    return state;
}

template <class T, class End>
TweenPtr Make(const Ref<Transform>& target, T (Transform::*get)() const, void (Transform::*set)(const T&),
              End end, float duration) {
    return Tweens::Add(std::make_shared<ValueTween<T, End>>([target, get]() { return ((*target).*get)(); },
                                                            [target, set](const T& value) {
                                                                // The handle is looked up on each write, and a null
                                                                // result skips the write.
                                                                if (Transform* t = target.get())
                                                                    (t->*set)(value);
                                                            },
                                                            [target]() { return static_cast<bool>(target); },
                                                            end, duration));
}

} // namespace

TweenPtr DOMove(const Ref<Transform>& target, const Vector3& endValue, float duration) {
    return Make<Vector3, Vector3>(target, &Transform::position, &Transform::SetPosition, endValue, duration);
}

TweenPtr DOLocalMove(const Ref<Transform>& target, const Vector3& endValue, float duration) {
    return Make<Vector3, Vector3>(target, &Transform::localPosition, &Transform::SetLocalPosition, endValue,
                                  duration);
}

TweenPtr DORotate(const Ref<Transform>& target, const Vector3& endEulerAngles, float duration) {
    return Make<Quaternion, Vector3>(target, &Transform::rotation, &Transform::SetRotation, endEulerAngles,
                                     duration);
}

TweenPtr DOLocalRotate(const Ref<Transform>& target, const Vector3& endEulerAngles, float duration) {
    return Make<Quaternion, Vector3>(target, &Transform::localRotation, &Transform::SetLocalRotation,
                                     endEulerAngles, duration);
}

TweenPtr DOScale(const Ref<Transform>& target, const Vector3& endValue, float duration) {
    return Make<Vector3, Vector3>(target, &Transform::localScale, &Transform::SetLocalScale, endValue,
                                  duration);
}

TweenPtr DOScale(const Ref<Transform>& target, float endValue, float duration) {
    return DOScale(target, Vector3(endValue, endValue, endValue), duration);
}

// An empty getter reads as 0 and an empty setter drops the value. No alive function is passed, so
// the tween does not stop by itself when something its functions refer to goes away; the caller
// must kill it first.
TweenPtr Tweens::To(FloatGetter getter, FloatSetter setter, float endValue, float duration) {
    return Add(std::make_shared<ValueTween<float>>(
        [getter = std::move(getter)]() { return getter ? getter() : 0.0f; },
        [setter = std::move(setter)](const float& value) {
            if (setter) setter(value);
        },
        nullptr, endValue, duration));
}

TweenPtr Tweens::Add(TweenPtr tween) {
    EnsureEngineHooks();
    // The flag keeps a tween that is added twice from advancing twice per pass. It is cleared when
    // the tween leaves the list, so the tween can be added again later.
    if (tween && !tween->listed_) {
        tween->listed_ = true;
        S().tweens.push_back(tween);
    }
    return tween;
}

// Counts instead of taking the list size, because killed tweens stay listed until a pass sweeps
// them out.
std::size_t Tweens::ActiveCount() {
    const auto& tweens = S().tweens;
    return static_cast<std::size_t>(
        std::count_if(tweens.begin(), tweens.end(), [](const TweenPtr& t) { return t->IsActive(); }));
}

void Tweens::KillAll(bool complete) {
    // By index: completing one may start another, which is killed too.
    auto& tweens = S().tweens;
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        // A copy of the pointer, as a callback run by Kill may grow the list and move its
        // elements.
        const TweenPtr tween = tweens[i];
        tween->Kill(complete);
    }
    // During an Update pass the list must keep its length, since Update indexes up to a count
    // taken at its start. The killed tweens are then removed by that pass.
    if (!S().updating) {
        for (auto& tween : tweens)
            tween->listed_ = false;
        tweens.clear();
    }
}

void Tweens::Update(UpdateType type, float dt, float unscaledDt) {
    State& s = S();
    // A callback that calls Update during a pass gets no nested pass.
    if (s.updating) return;
    s.updating = true;
    const std::int64_t frame = Engine::inFrame() ? Time::frameCount() : -2;
    // Tweens added by callbacks during this pass wait for the next one.
    const std::size_t count = s.tweens.size();
    bool anyDone = false;
    for (std::size_t i = 0; i < count; ++i) {
        const TweenPtr tween = s.tweens[i];
        if (tween->IsActive() && tween->updateType() == type && !tween->IsBornIn(frame))
            tween->Advance(type == UpdateType::Normal && tween->ignoresTimeScale() ? unscaledDt : dt);
        // Checked for tweens of both update types, so one that was killed between passes is swept
        // as well.
        anyDone = anyDone || !tween->IsActive();
    }
    if (anyDone) std::erase_if(s.tweens, [](const TweenPtr& t) {
            if (t->IsActive()) return false;
            t->listed_ = false;
            return true;
        });
    s.updating = false;
}

void Tweens::EnsureEngineHooks() {
    static const bool installed = [] {
        Engine::AddFrameHook(FramePhase::FixedUpdate, 0, [] {
            Tweens::Update(UpdateType::Fixed, Time::fixedDeltaTime(), Time::fixedDeltaTime());
        });
        Engine::AddFrameHook(FramePhase::Update, 0, [] {
            Tweens::Update(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
        });
        // On an engine reset the tweens are killed without completing, and their flags are cleared
        // so that a tween still held elsewhere can be listed again.
        Engine::AddResetHook([] {
            auto& tweens = S().tweens;
            for (auto& tween : tweens) {
                tween->Kill(false);
                tween->listed_ = false;
            }
            tweens.clear();
        });
        return true;
    }();
    (void)installed;
}

namespace {
// Hooks are installed before main, never while the engine is walking a hook list.
[[maybe_unused]] const bool kHooksInstalled = (Tweens::EnsureEngineHooks(), true);
} // namespace

} // namespace rr::platform
