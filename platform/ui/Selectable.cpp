/*
 * Decides whether a control takes input from its own flag, its canvas groups and its active state,
 * asked afresh on each query.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiObject.h"

namespace rr::platform {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

bool Selectable::AcceptsInput() const {
    return isActiveAndEnabled() && IsInteractable();
}

bool Selectable::CheckInput() {
    if (AcceptsInput()) return true;
    // Each failed check counts, so call this once per input.
    ++refused_;
    return false;
}

void Selectable::Awake() {
    EnsureRectTransform(gameObject());
}

void Selectable::DeclareFields(FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("interactable", interactable_);
}

} // namespace rr::platform
