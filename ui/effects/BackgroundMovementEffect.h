#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"

#include <memory>

namespace rr::ui {

// Scrolls an image's texture at a steady speed in texture units per second of scaled time, on a
// copy of its material so other images keep theirs.
class BackgroundMovementEffect final : public platform::Behaviour {
    RR_COMPONENT(BackgroundMovementEffect)

public:
    float speedX = 1.0f;
    float speedY = 1.0f;
    // Empty: the image on the same object.
    platform::Ref<platform::Image> image;
    std::shared_ptr<platform::Material> material;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("speedX", speedX);
        f("speedY", speedY);
        f("image", image);
    }

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace rr::ui
