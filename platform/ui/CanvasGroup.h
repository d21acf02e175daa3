#pragma once

#include "platform/core/Behaviour.h"

namespace rr::platform {

// Fades and locks a UI subtree. `interactable` false makes every selectable below it refuse taps;
// the alpha multiplies down the tree. A group with `ignoreParentGroups` shields its subtree from
// the groups above it.
class CanvasGroup final : public Behaviour {
    RR_COMPONENT(CanvasGroup)

public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the enabled groups on `object` and its ancestors allow interaction.
    static bool AllowsInteraction(const GameObject& object);
    // The product of the enabled groups' alphas on `object` and its ancestors.
    static float EffectiveAlpha(const GameObject& object);

    void DeclareFields(FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("alpha", alpha);
        f("interactable", interactable);
        f("blocksRaycasts", blocksRaycasts);
        f("ignoreParentGroups", ignoreParentGroups);
    }
};

} // namespace rr::platform
