#pragma once

#include "platform/core/Asset.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <memory>
#include <string>

namespace rr::platform {

// A picture: a named asset (registered in Resources by path) that images and sprite renderers
// show. Headless, it is its name, the area of its texture and its pivot.
class Sprite final : public Asset {
    RR_ASSET(Sprite)

public:
    Sprite() = default;
    Sprite(const Sprite&) = default;

    std::string texture;
    Rect rect{0.0f, 0.0f, 100.0f, 100.0f};
    // In 0..1 of the rect.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    static std::shared_ptr<Sprite> Create(std::string name, const Rect& rect = {0.0f, 0.0f, 100.0f, 100.0f},
                                          const Vector2& pivot = {0.5f, 0.5f}) {
        auto s = std::make_shared<Sprite>();
        s->SetName(std::move(name));
        s->rect = rect;
        s->pivot = pivot;
        return s;
    }

    void DeclareFields(FieldVisitor& f) override {
        Asset::DeclareFields(f);
        f("texture", texture);
        // Rect is not a field kind: visited as position and size (read or written).
        Vector2 position = rect.position(), size = rect.size();
        f("rectPosition", position);
        f("rectSize", size);
        rect = Rect(position, size);
        f("pivot", pivot);
        f("pixelsPerUnit", pixelsPerUnit);
    }
};

} // namespace rr::platform
