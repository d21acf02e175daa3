/*
 * Awake() gives the image its own material clone and LateUpdate() shifts that clone's offset; with
 * no image there is no clone and each frame returns early.
 */
#include "ui/effects/BackgroundMovementEffect.h"

#include "platform/core/Time.h"

namespace rr::ui {

void BackgroundMovementEffect::Awake() {
    if (!image) image = GetComponent<platform::Image>();
    if (!image) return;
    material = image->material()->Clone();
    image->SetMaterial(material);
}

void BackgroundMovementEffect::LateUpdate() {
    if (!material) return;
    const float dt = platform::Time::deltaTime();
    // At speedX 0.5, a frame of 0.02 s adds 0.01 to the x offset.
    material->SetMainTextureOffset(material->mainTextureOffset() + platform::Vector2(speedX, speedY) * dt);
}

} // namespace rr::ui
