/*
 * Resizes a rectangle, one axis at a time, to the min or preferred size of its content.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace rr::platform {

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    auto rect = GetComponent<RectTransform>();
    if (!rect) return;
    LayoutSizes s;
    // An enabled group answers with its stored sizes, so it must have calculated this axis
    // already; otherwise the rectangle is measured by ChildSizes.
    if (auto group = GetComponent<LayoutGroup>(); group && group->enabled())
        s = group->sizes(axis);
    else
        s = LayoutGroup::ChildSizes(*rect, axis);
    const float size = mode == FitMode::MinSize ? s.min : s.preferred;
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace rr::platform
