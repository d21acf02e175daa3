#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace rr::platform {

// An authored tween on a scene object: the kind, end value, duration, ease and loops are set in the
// scene, and code only plays or restarts it (a card's lock animation). It tweens its own transform.
class TweenAnimation final : public Behaviour {
    RR_COMPONENT(TweenAnimation)
public:
    enum class Kind { Move = 0, LocalMove = 1, Rotate = 2, LocalRotate = 3, Scale = 4 };

    Kind kind = Kind::Scale;
    Vector3 endValue = Vector3::one();
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = Easing::kDefault;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool ignoreTimeScale = false;

    // Starts the tween from where the object is, unless it is already running.
    void Play();
    // Puts the object back where the first play started it and plays from the beginning.
    void Restart();
    void Kill(bool complete = false);
    bool IsPlaying() const { return tween_ && tween_->IsActive(); }
    const TweenPtr& tween() const { return tween_; }

    void DeclareFields(FieldVisitor& f) override;

protected:
    void OnDisable() override { Kill(); }

private:
    Vector3 CurrentValue() const;
    void SetCurrentValue(const Vector3& value);

    TweenPtr tween_;
    bool hasStart_ = false;
    Vector3 start_;
};

} // namespace rr::platform
