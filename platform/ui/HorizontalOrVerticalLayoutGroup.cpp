/*
 * Lays children out in a line, as a row or a column. The calculation adds up their sizes along the
 * line and takes the largest across it. Placement reads that stored preferred size back to share
 * out or align the spare space, so the same axis must be calculated first. Both steps take a
 * child's size from ChildSize, which keeps the reported and the placed sizes in agreement.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/ui/ContentSizeFitter.h"

#include <algorithm>

namespace rr::platform {

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis) const {
    if (Controls(axis)) return ChildSizes(child, axis).preferred;
    // A child that fits itself to its content is placed at the size it is about to take.
    if (auto fitter = child.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) {
        const auto mode = axis == 0 ? fitter->horizontalFit : fitter->verticalFit;
        if (mode == ContentSizeFitter::FitMode::PreferredSize) return ChildSizes(child, axis).preferred;
        if (mode == ContentSizeFitter::FitMode::MinSize) return ChildSizes(child, axis).min;
    }
    const Rect r = child.rect();
    return axis == 0 ? r.width : r.height;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    // True when the axis runs across the line: the height of a row or the width of a column.
    const bool alongOtherAxis = isVertical != (axis == 1);
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0.0f;
    const auto& children = rectChildren();
    for (const auto& ref : children) {
        const RectTransform* child = ref.get();
        if (!child) continue;
        LayoutSizes s = ChildSizes(*child, axis);
        const float size = ChildSize(*child, axis);
        // A child whose size is not controlled cannot be shrunk, so its present size is also its
        // minimum.
        const float min = Controls(axis) ? s.min : size;
        // Forced expansion gives even a child with no flexible size a share of at least 1.
        const float flex = Expands(axis) ? std::max(s.flexible, 1.0f) : s.flexible;
        if (alongOtherAxis) {
            totalMin = std::max(totalMin, min + pad);
            totalPreferred = std::max(totalPreferred, size + pad);
            totalFlexible = std::max(totalFlexible, flex);
        } else {
            totalMin += min + spacing;
            totalPreferred += size + spacing;
            totalFlexible += flex;
        }
    }
    // Each child added a spacing after itself, so the last one is taken off: children of 100 and
    // 50 with spacing 10 and padding 20 give 20 + 110 + 60 - 10 = 180.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetLayoutSizes(axis, totalMin, totalPreferred, totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    CountLayout();
    const Rect own = OwnRect();
    const float size = axis == 0 ? own.width : own.height;
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    const std::size_t n = children.size();

    if (alongOtherAxis) {
        const float inner = size - pad;
        for (const auto& ref : children) {
            RectTransform* child = ref.get();
            if (!child) continue;
            float childSize = ChildSize(*child, axis);
            // Across the line a controlled, expanding child fills the space inside the padding,
            // but is not cut down when its preferred size is larger.
            if (Controls(axis) && Expands(axis)) childSize = std::max(childSize, inner);
            SetChildAlongAxis(*child, axis, GetStartOffset(axis, childSize), childSize);
        }
        return;
    }

    float pos = axis == 0 ? static_cast<float>(padding.left) : static_cast<float>(padding.top);
    const float preferred = sizes(axis).preferred;
    float extraEach = 0.0f;
    // Spare space is split equally between children that are controlled and expand: a size of 300
    // with 180 preferred gives two children 60 more each. Otherwise the whole line is aligned as
    // one block, measured without its padding. With no spare space the children keep their sizes
    // and start at the padding, even if they run past the edge.
    if (Controls(axis) && Expands(axis) && n > 0 && size > preferred)
        extraEach = (size - preferred) / static_cast<float>(n);
    else if (preferred < size)
        pos = GetStartOffset(axis, preferred - pad);
    for (std::size_t k = 0; k < n; ++k) {
        // Reversing changes only which child comes next; positions still grow from the left or
        // top, so with three children index 2 is placed first.
        const std::size_t i = reverseArrangement ? n - 1 - k : k;
        RectTransform* child = children[i].get();
        if (!child) continue;
        const float childSize = ChildSize(*child, axis) + extraEach;
        SetChildAlongAxis(*child, axis, pos, childSize);
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::DeclareFields(FieldVisitor& f) {
    LayoutGroup::DeclareFields(f);
    f("spacing", spacing);
    f("childForceExpandWidth", childForceExpandWidth);
    f("childForceExpandHeight", childForceExpandHeight);
    f("childControlWidth", childControlWidth);
    f("childControlHeight", childControlHeight);
    f("reverseArrangement", reverseArrangement);
}

} // namespace rr::platform
