/*
 * Spreads the slots evenly on a ring and brings another card forward by turning the whole
 * component. SetSlotsCount fixes the step angle that Rotate multiplies, so it has to run before a
 * turn. RotateTo records the turn, starts the tween and then passes the active state to the card
 * that will end in front.
 */
#include "ui/selectors/CarouselSelectorView.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace rr::ui {

void CarouselSelectorView::DeclareFields(platform::FieldVisitor& f) {
    SelectorViewBase::DeclareFields(f);
    f("pointsCount", pointsCount);
    f("radius", radius);
    f("angle", angle);
    f("activePosition", activePosition);
    f("activeIndex", activeIndex);
    f("lookAtPoint", lookAtPoint);
}

void CarouselSelectorView::SetSlotsCount(int count) {
    points.clear();
    // Stored even when it is 0, because that value makes RotateTo and FrontIndex return early.
    pointsCount = count;
    if (count <= 0) return;
    angle = 360.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Four slots give a step of 90 degrees, so they stand at 0, 90, 180 and 270 from the
        // forward direction.
        const auto direction =
            platform::Quaternion::AngleAxis(angle * static_cast<float>(i), platform::Vector3::up()) * Direction();
        points.push_back(Pivot() + direction.normalized() * radius);
    }
    lookAtPoint = points.front();
}

int CarouselSelectorView::FrontIndex(int position) const {
    if (pointsCount <= 0) return 0;
    // A turn of +k slots carries slot n - k to where slot 0 was.
    return (pointsCount - position % pointsCount) % pointsCount;
}

void CarouselSelectorView::RotateTo(int index) {
    if (pointsCount <= 0 || (tween && tween->IsActive())) return;
    // With 6 slots, index -1 gives activePosition 5 but activeIndex -1, so the tween's target is
    // one step below zero, -60 degrees, not 300.
    activePosition = static_cast<std::int32_t>(
        platform::Mathf::Repeat(static_cast<float>(index), static_cast<float>(pointsCount)));
    activeIndex = index % pointsCount;
    Rotate(activeIndex);
    // The users of the layout follow the card in front.
    const auto front = ViewAt(FrontIndex(activePosition));
    if (!front || front == activeView.Value()) return;
    const auto previous = activeView.Value();
    const int previousIndex = static_cast<int>(std::find(views.begin(), views.end(), previous) - views.begin());
    if (auto* card = previous.get()) card->BecameInactive(previousIndex, false);
    if (auto* card = front.get()) card->BecameActive(FrontIndex(activePosition), false);
    // Published after both cards have been told, so subscribers find them already switched.
    activeView.SetValue(front);
}

void CarouselSelectorView::Rotate(int index) {
    if (tween) tween->Complete();
    tween = platform::DOLocalRotate(platform::Ref<platform::Transform>(&transform()),
                                    Normal() * (angle * static_cast<float>(index)), duration)
                ->SetEase(easeType);
}

void CarouselSelectorView::Next() {
    RotateTo(activePosition + 1);
}

void CarouselSelectorView::Previous() {
    RotateTo(activePosition - 1);
}

} // namespace rr::ui
