#pragma once

#include "platform/tween/Tween.h"
#include "ui/selectors/SelectorItemView.h"

namespace rr::ui {

// A card that grows when it becomes active and shrinks when it stops being.
class ScaledSelectorItemView : public SelectorItemView {
public:
    platform::Vector3 activeScale{1.0f, 1.0f, 1.0f};
    platform::Vector3 inactiveScale{0.6f, 0.6f, 0.6f};
    platform::Ref<platform::Transform> scaleTarget;
    platform::Ease ease = platform::Ease::Linear;
    float duration = 0.5f;
    platform::TweenPtr tween;

    void BecameActive(int index, bool immediately) override;
    void BecameInactive(int index, bool immediately) override;

    void DeclareFields(platform::FieldVisitor& f) override;
};

} // namespace rr::ui
