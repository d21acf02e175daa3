/*
 * Start() looks up the rectangle and the parent's layout group, and Update() polls the child count
 * each frame. Only a changed count leads to the summing, the resizing and the parent's new layout.
 */
#include "ui/effects/WidthHeightCopyFromChilds.h"

#include "framework/logging/GameLog.h"
#include "platform/core/Transform.h"

namespace rr::ui {

void WidthHeightCopyFromChilds::Start() {
    rectTransform = GetComponent<platform::RectTransform>();
    // A root object has no parent, and the group then stays unset. The lookup happens once, so a
    // later change of parent is not followed.
    if (platform::Transform* parent = transform().parentPtr())
        parentLayoutGroup = parent->gameObject().GetComponent<platform::LayoutGroup>();
}

void WidthHeightCopyFromChilds::Update() {
    const auto count = static_cast<std::int32_t>(transform().childCount());
    if (count == lastChildsCount) return;
    // Stored before the children are measured, so a child without a rectangle is logged once per
    // change of the count and not every frame.
    lastChildsCount = count;
    // When the last child goes, the rectangle keeps its size, but the parent is still laid out
    // again below.
    if (count != 0 && rectTransform) {
        platform::Vector2 size;
        for (std::size_t i = 0; i < transform().childCount(); ++i) {
            auto child = transform().GetChild(i);
            auto rect = child ? child->gameObject().GetComponent<platform::RectTransform>() : nullptr;
            if (!rect) {
                framework::GameLog::LogError("WidthHeightCopyFromChilds: child \"" +
                                             (child ? child->gameObject().name() : std::string()) +
                                             "\" of \"" + gameObject().name() + "\" has no RectTransform");
                return;
            }
            // Both axes are summed: children of 100x50 and 200x50 give 300x100.
            size += rect->sizeDelta();
        }
        if (copyWidth) rectTransform->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Horizontal, size.x);
        if (copyHeight) rectTransform->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, size.y);
    }
    if (!parentLayoutGroup) return;
    if (copyHeight) {
        // The layout inputs are recalculated before they are applied, so the parent works with the
        // new size.
        parentLayoutGroup->CalculateLayoutInputVertical();
        parentLayoutGroup->SetLayoutVertical();
    }
    if (copyWidth) {
        parentLayoutGroup->CalculateLayoutInputHorizontal();
        parentLayoutGroup->SetLayoutHorizontal();
    }
}

} // namespace rr::ui
