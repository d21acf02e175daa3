#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace rr::framework {

struct CanvasGroupState {
    float Alpha = 0.0f;
    bool Interactable = false;
    bool BlockRaycasts = false;
    bool IgnoreParent = false;

    bool operator==(const CanvasGroupState&) const = default;
};

// A canvas group's whole state at once.
class CanvasGroupExtension {
public:
    static constexpr CanvasGroupState Disabled{};

    // Disabled for a missing group.
    static CanvasGroupState GetState(const platform::Ref<platform::CanvasGroup>& group);
    static void SetState(const platform::Ref<platform::CanvasGroup>& group, const CanvasGroupState& state);
    // Sets the new state and returns the one it replaced; Disabled (and nothing set) for a missing group.
    static CanvasGroupState SetState(const platform::Ref<platform::CanvasGroup>& group, float alpha,
                                     bool interactable, bool blockRaycasts, bool ignoreParent);
    static CanvasGroupState CreateState(float alpha, bool interactable, bool blockRaycasts,
                                        bool ignoreParent) {
        return CanvasGroupState{alpha, interactable, blockRaycasts, ignoreParent};
    }
};

} // namespace rr::framework
