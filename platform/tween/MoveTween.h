#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

#include <memory>

namespace rr::platform {

// A tween of a transform's world position that its owner keeps and plays again and again, so a
// pooled object that moves once per use makes no tween per use. OnComplete is set once; each Play
// re-arms the tween (default ease, no delay, one loop) and puts it in the frame. Kill(false) stops
// it where it is without OnComplete, like any tween; it stops silently when the transform goes.
class MoveTween final : public Tween {
public:
    static std::shared_ptr<MoveTween> Create();

    // Moves `target` from where it stands when the tween starts (next frame) to `end` in `duration`.
    void Play(const Ref<Transform>& target, const Vector3& end, float duration);

    // Use Create.
    MoveTween() : Tween(0.0f) {}

protected:
    bool TargetAlive() const override { return static_cast<bool>(target_); }
    void Capture(bool relative) override;
    void Apply(int loop, float eased) override;
    void BeginLoop(int) override {}

private:
    Ref<Transform> target_;
    Vector3 start_;
    Vector3 end_;
    Vector3 endGiven_;
};

} // namespace rr::platform
