#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "ui/selectors/ISelectorItemView.h"

namespace rr::ui {

// Base of the cards: reacts to nothing by itself.
class SelectorItemView : public platform::Behaviour, public ISelectorItemView {
public:
    platform::Ref<platform::Transform> Transform() override {
        return platform::Ref<platform::Transform>(&transform());
    }
    void BecameActive(int, bool) override {}
    void BecameInactive(int, bool) override {}

protected:
    // The cards' grow and shrink: the running tween is killed where it stands, a new one scales
    // `target` (the card itself when none) and, `immediately`, jumps to its end.
    void AnimateScale(platform::TweenPtr& tween, const platform::Ref<platform::Transform>& target,
                      const platform::Vector3& scale, float duration, platform::Ease ease, bool immediately);
};

} // namespace rr::ui
