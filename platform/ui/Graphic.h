#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/ui/RectTransform.h"

#include <memory>

namespace rr::platform {

// Base of the UI components that would draw: a colour and a material. Without a material of its
// own a graphic uses the shared default UI material; `SetMaterial` gives it its own.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // The graphic's material, or the shared default one.
    const std::shared_ptr<Material>& material() const;
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    bool hasOwnMaterial() const { return material_ != nullptr; }
    // The default material of every graphic without one (made once, reset with the engine).
    static const std::shared_ptr<Material>& defaultMaterial();

    Ref<RectTransform> rectTransform() const { return GetComponent<RectTransform>(); }

    void DeclareFields(FieldVisitor& f) override;

protected:
    Graphic() = default;
    void Awake() override;

private:
    std::shared_ptr<Material> material_;
};

} // namespace rr::platform
