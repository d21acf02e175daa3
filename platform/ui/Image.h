#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <memory>

namespace rr::platform {

// A picture in the UI. `fillAmount` (0..1, clamped) is the shown part of a filled image.
class Image final : public Graphic {
    RR_COMPONENT(Image)

public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    std::int32_t fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    // Empty clears the picture.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // Records: sprite assignments.
    std::int64_t spriteSetCount() const { return spriteSets_; }

    void DeclareFields(FieldVisitor& f) override;

private:
    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1.0f;
    std::int64_t spriteSets_ = 0;
};

} // namespace rr::platform
