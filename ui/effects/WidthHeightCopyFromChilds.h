#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>

namespace rr::ui {

// Sizes its rectangle to the summed sizes of its direct children whenever the number of children
// changes, then lays out the layout group of its parent again. A child that changes size without a
// change of the count is not followed.
class WidthHeightCopyFromChilds final : public platform::Behaviour {
    RR_COMPONENT(WidthHeightCopyFromChilds)

public:
    bool copyWidth = true;
    bool copyHeight = true;
    // Kept for authored data: the engine has no edit mode.
    bool executeInEditMode = false;
    std::int32_t lastChildsCount = 0;
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<platform::LayoutGroup> parentLayoutGroup;

    void DeclareFields(platform::FieldVisitor& f) override {
        Behaviour::DeclareFields(f);
        f("copyWidth", copyWidth);
        f("copyHeight", copyHeight);
        f("executeInEditMode", executeInEditMode);
        f("lastChildsCount", lastChildsCount);
    }

protected:
    void Start() override;
    void Update() override;
};

} // namespace rr::ui
