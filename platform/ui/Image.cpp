#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"

#include <cmath>

namespace rr::platform {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    ++spriteSets_;
}

void Image::SetFillAmount(float amount) {
    // NaN would survive a clamp; read it as empty.
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

void Image::DeclareFields(FieldVisitor& f) {
    Graphic::DeclareFields(f);
    f("sprite", sprite_);
    f("type", type);
    f("fillMethod", fillMethod);
    f("fillAmount", fillAmount_);
    f("fillOrigin", fillOrigin);
    f("fillClockwise", fillClockwise);
    f("preserveAspect", preserveAspect);
    SetFillAmount(fillAmount_); // authored values obey the same range
}

} // namespace rr::platform
