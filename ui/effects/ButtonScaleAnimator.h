#pragma once

#include "game/utils/TweenerEasingData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerEvents.h"

namespace rr::ui {

// Squeezes a button while a finger is on it and lets it spring back on release. Each press or
// release first snaps the running animation to its end, so a quick release still starts from the
// pressed scale.
class ButtonScaleAnimator final : public platform::Behaviour,
                                  public platform::IPointerDownHandler,
                                  public platform::IPointerUpHandler {
    RR_COMPONENT(ButtonScaleAnimator)

public:
    float pressDuration = 0.08f;
    float releaseDuration = 0.15f;
    platform::Vector3 pressedScale{0.9f, 0.9f, 0.9f};
    platform::Vector3 initialScale{1.0f, 1.0f, 1.0f};
    game::TweenerEasingData pressEase;
    game::TweenerEasingData releaseEase;
    // Empty: the component's own transform.
    platform::Ref<platform::Transform> target;

    platform::Ref<platform::Transform> Target() const;
    const platform::TweenPtr& tweenerCore() const { return tweenerCore_; }

    void OnPointerDown(const platform::PointerEventData& eventData) override;
    void OnPointerUp(const platform::PointerEventData& eventData) override;

    void DeclareFields(platform::FieldVisitor& f) override;

private:
    void ScaleTo(const platform::Vector3& scale, float duration, const game::TweenerEasingData& ease);

    platform::TweenPtr tweenerCore_;
};

} // namespace rr::ui
