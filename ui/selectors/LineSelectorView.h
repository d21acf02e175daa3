#pragma once

#include "platform/tween/Tween.h"
#include "ui/selectors/SelectorViewBase.h"

namespace rr::ui {

// Cards in a row, one `offsets` apart; the row slides so the active card stands where slot 0 was.
class LineSelectorView : public SelectorViewBase {
    RR_COMPONENT(LineSelectorView)

public:
    platform::Vector3 offsets;
    std::int32_t activeIndex = 0;
    platform::TweenPtr tween;
    platform::Vector3 lookAtPoint;

    platform::Vector3 Pivot() const { return transform().position(); }
    platform::Vector3 Direction() const { return transform().right(); }

    void SetSlotsCount(int count) override;
    void Next() override;
    // Out-of-range indexes and requests during a slide are dropped; there is no wrap-around.
    void RotateTo(int index) override;
    void Previous() override;

    void DeclareFields(platform::FieldVisitor& f) override;

private:
    void Slide(int index);
};

} // namespace rr::ui
