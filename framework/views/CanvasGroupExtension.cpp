/*
 * Reads and writes the four settings of a canvas group as one value. The overload taking separate
 * settings is built on the other two methods and returns the earlier state, which a caller can
 * pass back to SetState to undo the change.
 */
#include "framework/views/CanvasGroupExtension.h"

namespace rr::framework {

CanvasGroupState CanvasGroupExtension::GetState(const platform::Ref<platform::CanvasGroup>& group) {
    const platform::CanvasGroup* g = group.get();
    if (!g) return Disabled;
    // Positional, so the order must follow the struct's fields: raycast blocking comes before the
    // parent flag.
    return CanvasGroupState{g->alpha, g->interactable, g->blocksRaycasts, g->ignoreParentGroups};
}

void CanvasGroupExtension::SetState(const platform::Ref<platform::CanvasGroup>& group,
                                    const CanvasGroupState& state) {
    platform::CanvasGroup* g = group.get();
    if (!g) return;
    g->alpha = state.Alpha;
    g->interactable = state.Interactable;
    g->ignoreParentGroups = state.IgnoreParent;
    g->blocksRaycasts = state.BlockRaycasts;
}

CanvasGroupState CanvasGroupExtension::SetState(const platform::Ref<platform::CanvasGroup>& group,
                                                float alpha, bool interactable, bool blockRaycasts,
                                                bool ignoreParent) {
    if (!group) return Disabled;
    // Must be read before the write below, or the caller would get the new state back.
    const CanvasGroupState previous = GetState(group);
    SetState(group, CreateState(alpha, interactable, blockRaycasts, ignoreParent));
    return previous;
}

} // namespace rr::framework
