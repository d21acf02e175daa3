/*
 * Adds a sprite and a color to the renderer base and shows both to field visitors, after the base
 * class has declared its own fields.
 */
#pragma once

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Sprite.h"

#include <memory>

namespace rr::platform {

// A sprite drawn in the world.
class SpriteRenderer final : public Renderer {
    RR_COMPONENT(SpriteRenderer)

public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();

    void DeclareFields(FieldVisitor& f) override {
        Renderer::DeclareFields(f);
        f("sprite", sprite);
        f("color", color);
    }
};

} // namespace rr::platform
