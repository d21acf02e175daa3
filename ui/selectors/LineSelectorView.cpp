/*
 * Lays the slots out in a straight line and shows a card by sliding the component the opposite
 * way. SetSlotsCount records where slot 0 stands, and Slide counts its targets from that point,
 * not from the current position, so repeated moves do not add up.
 */
#include "ui/selectors/LineSelectorView.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace rr::ui {

void LineSelectorView::DeclareFields(platform::FieldVisitor& f) {
    SelectorViewBase::DeclareFields(f);
    f("offsets", offsets);
    f("activeIndex", activeIndex);
    f("lookAtPoint", lookAtPoint);
}

void LineSelectorView::SetSlotsCount(int count) {
    points.clear();
    if (count <= 0) return;
    for (int i = 0; i < count; ++i)
        points.push_back(Pivot() + offsets * static_cast<float>(i));
    lookAtPoint = points.front();
}

void LineSelectorView::RotateTo(int index) {
    if (views.empty() || (tween && tween->IsActive())) return;
    if (index < 0 || static_cast<std::size_t>(index) >= views.size()) return;
    const auto next = views[static_cast<std::size_t>(index)];
    if (next == activeView.Value()) return;
    // activeIndex still belongs to the old card here; it is overwritten only after both cards have
    // been told.
    if (auto* card = activeView.Value().get()) card->BecameInactive(activeIndex, false);
    if (auto* card = next.get()) card->BecameActive(index, false);
    activeView.SetValue(next);
    activeIndex = index;
    Slide(index);
}

void LineSelectorView::Slide(int index) {
    if (tween) tween->Kill();
    // With slot 0 at the origin and offsets (3, 0, 0), index 2 slides to (-6, 0, 0), as far back
    // as slot 2 lies ahead.
    tween = platform::DOMove(platform::Ref<platform::Transform>(&transform()),
                             lookAtPoint - offsets * static_cast<float>(index), duration)
                ->SetEase(easeType);
}

void LineSelectorView::Next() {
    RotateTo(activeIndex + 1);
}

void LineSelectorView::Previous() {
    RotateTo(activeIndex - 1);
}

} // namespace rr::ui
