#pragma once

#include "platform/core/Asset.h"

namespace rr::game {

// The menu's image set; it carries no fields of its own.
class UiImagesConfiguration final : public platform::Asset {
    RR_ASSET(UiImagesConfiguration)

public:
    void DeclareFields(platform::FieldVisitor&) override {}
};

} // namespace rr::game
