/*
 * Gives UI graphics their rectangle and material. Graphics without a material share one default,
 * made on first request and dropped on an engine reset, after which the next request makes a new
 * one.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Engine.h"
#include "platform/ui/UiObject.h"

namespace rr::platform {

namespace {
std::shared_ptr<Material>& DefaultSlot() {
    static std::shared_ptr<Material> slot;
    static const bool hook = [] {
        Engine::AddResetHook([] { slot.reset(); });
        return true;
    }();
    (void)hook;
    return slot;
}
} // namespace

const std::shared_ptr<Material>& Graphic::defaultMaterial() {
    auto& slot = DefaultSlot();
    if (!slot) {
        slot = std::make_shared<Material>("UI/Default");
        slot->SetName("Default UI Material");
    }
    return slot;
}

// The default comes back as a reference to the shared slot, which a reset empties; copy the
// pointer to keep the material.
const std::shared_ptr<Material>& Graphic::material() const {
    return material_ ? material_ : defaultMaterial();
}

void Graphic::Awake() {
    EnsureRectTransform(gameObject());
}

void Graphic::DeclareFields(FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("color", color);
    f("raycastTarget", raycastTarget);
    f("material", material_);
}

} // namespace rr::platform
