#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>

namespace rr::platform {

// Base of the UI controls a finger can use. A control takes input only while it is interactable,
// every canvas group above it allows interaction, and it is enabled and active in hierarchy.
class Selectable : public Behaviour {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable and allowed by the canvas groups above it.
    bool IsInteractable() const;
    // IsInteractable and enabled and active in hierarchy: a tap would reach it.
    bool AcceptsInput() const;

    Ref<RectTransform> rectTransform() const { return GetComponent<RectTransform>(); }

    // Records: input that was refused (not interactable or not active).
    std::int64_t refusedInputCount() const { return refused_; }

    void DeclareFields(FieldVisitor& f) override;

protected:
    Selectable() = default;
    void Awake() override;
    // Counts a refusal when input cannot reach the control; returns AcceptsInput().
    bool CheckInput();

private:
    bool interactable_ = true;
    std::int64_t refused_ = 0;
};

} // namespace rr::platform
