/*
 * Gives a card two sizes and sends both changes through AnimateScale with the same `tween` field,
 * so a new change stops the one still running.
 */
#include "ui/selectors/ScaledSelectorItemView.h"

namespace rr::ui {

void ScaledSelectorItemView::DeclareFields(platform::FieldVisitor& f) {
    SelectorItemView::DeclareFields(f);
    f("activeScale", activeScale);
    f("inactiveScale", inactiveScale);
    f("scaleTarget", scaleTarget);
    f("ease", ease);
    f("duration", duration);
}

void ScaledSelectorItemView::BecameActive(int index, bool immediately) {
    SelectorItemView::BecameActive(index, immediately);
    // The selector's Initialize passes `immediately` as true, which puts the cards at their
    // starting size without a visible animation.
    AnimateScale(tween, scaleTarget, activeScale, duration, ease, immediately);
}

void ScaledSelectorItemView::BecameInactive(int, bool immediately) {
    AnimateScale(tween, scaleTarget, inactiveScale, duration, ease, immediately);
}

} // namespace rr::ui
