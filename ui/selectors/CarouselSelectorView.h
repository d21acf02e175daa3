#pragma once

#include "platform/tween/Tween.h"
#include "ui/selectors/SelectorViewBase.h"

namespace rr::ui {

// Cards on a ring about the component's up axis; the ring turns by whole slots.
class CarouselSelectorView : public SelectorViewBase {
    RR_COMPONENT(CarouselSelectorView)

public:
    std::int32_t pointsCount = 6;
    float radius = 5.0f;
    // Degrees between slots.
    float angle = 0.0f;
    // The turn in slots, within [0, pointsCount).
    std::int32_t activePosition = 0;
    // The turn as asked, modulo the slots (keeps the sign of the request).
    std::int32_t activeIndex = 0;
    platform::TweenPtr tween;
    // Slot 0, the front.
    platform::Vector3 lookAtPoint;

    float Radius() const { return radius; }
    platform::Vector3 Pivot() const { return transform().position(); }
    platform::Vector3 Normal() const { return transform().up(); }
    platform::Vector3 Direction() const { return transform().forward(); }

    // The card that a turn of `position` slots carries to the front.
    int FrontIndex(int position) const;

    void SetSlotsCount(int count) override;
    void Next() override;
    void RotateTo(int index) override;
    void Previous() override;
    // A turn of k slots shows card (n - k) mod n, so showing card k takes the same formula.
    int TurnToShow(int card) const override { return FrontIndex(card); }

    void DeclareFields(platform::FieldVisitor& f) override;

private:
    void Rotate(int index);
};

} // namespace rr::ui
