/*
 * Pairs a resource type with its sprite; the sprite may be null, as in the entries
 * ResourceIconsMap::OnValidate appends.
 */
#pragma once

#include "game/profile/ResourceData.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Sprite.h"

#include <memory>

namespace rr::ui {

struct ResourceIcon {
    std::shared_ptr<platform::Sprite> Icon;
    game::ResourceType Resource = game::ResourceType::Engine;

    // These names are the keys of an icon entry in the asset, so renaming one breaks existing
    // assets.
    void DeclareFields(platform::FieldVisitor& f) {
        f("Icon", Icon);
        f("Resource", Resource);
    }
};

} // namespace rr::ui
