#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/tween/Ease.h"
#include "ui/selectors/ISelectorItemView.h"

#include <vector>

namespace rr::ui {

// Places a row of cards in 3D slots, keeps one card active and turns or slides itself so that the
// active card comes to the front.
class SelectorViewBase : public platform::Behaviour {
public:
    using Item = platform::Ref<ISelectorItemView>;

    // Seconds of one move.
    float duration = 1.0f;
    platform::Ease easeType = platform::Ease::Linear;
    // Where the cards are placed.
    platform::Ref<platform::Transform> parent;
    // World positions of the slots.
    std::vector<platform::Vector3> points;
    // In slot order.
    std::vector<Item> views;

    const platform::rx::ReactiveProperty<Item>& ActiveView() const { return activeView; }

    // Lays the cards out in their slots and makes the first one active.
    void Initialize(const std::vector<Item>& items);

    virtual void SetSlotsCount(int count) = 0;
    virtual void Next() = 0;
    virtual void RotateTo(int index) = 0;
    virtual void Previous() = 0;
    // The RotateTo argument that brings the card in slot `card` to the front.
    virtual int TurnToShow(int card) const { return card; }

    void DeclareFields(platform::FieldVisitor& f) override;

protected:
    // The card in slot `index`, or none.
    Item ViewAt(int index) const;

    platform::rx::ReactiveProperty<Item> activeView;
};

} // namespace rr::ui
