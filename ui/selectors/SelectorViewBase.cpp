/*
 * Carries out the layout shared by the selectors: the subclass computes the slots, the cards are
 * placed in them and the first becomes active. SetSlotsCount has to come first because it fills
 * `points`.
 */
#include "ui/selectors/SelectorViewBase.h"

#include "platform/core/GameObject.h"

namespace rr::ui {

void SelectorViewBase::DeclareFields(platform::FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("duration", duration);
    f("easeType", easeType);
    f("parent", parent);
    f("points", points);
}

SelectorViewBase::Item SelectorViewBase::ViewAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= views.size()) return {};
    return views[static_cast<std::size_t>(index)];
}

void SelectorViewBase::Initialize(const std::vector<Item>& items) {
    SetSlotsCount(static_cast<int>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* card = items[i].get();
        if (!card) continue;
        if (auto t = card->Transform()) {
            t->SetParent(parent, false);
            // The slots are world positions, so the card is placed after the change of parent,
            // which could otherwise move it.
            if (i < points.size()) t->SetPosition(points[i]);
            t->gameObject().SetActive(true);
        }
        card->BecameInactive(static_cast<int>(i), true);
        views.push_back(items[i]);
    }
    // An empty list publishes an empty item, and no card is activated.
    activeView.SetValue(views.empty() ? Item() : views.front());
    if (auto* first = activeView.Value().get()) first->BecameActive(0, true);
}

} // namespace rr::ui
