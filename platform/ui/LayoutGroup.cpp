/*
 * Collects the children of a layout container, works out their sizes and positions them in its
 * rectangle. SetLayoutSizes stores a group's own sizes per axis and ChildSizes hands a nested
 * group's stored sizes to the caller, so inner groups must be calculated before outer ones.
 * GetStartOffset and SetChildAlongAxis then turn alignment, padding and size into anchored
 * positions.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/Transform.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiObject.h"

#include <algorithm>

namespace rr::platform {

// Without a RectTransform on its own object, LateUpdate would skip the rebuild and OwnRect would
// be empty.
void LayoutGroup::Awake() {
    EnsureRectTransform(gameObject());
}

void LayoutGroup::LateUpdate() {
    // The topmost group rebuilds the whole tree, so nested groups are laid out in order.
    if (Transform* parent = transform().parentPtr())
        if (auto above = parent->gameObject().GetComponentInParent<LayoutGroup>())
            if (above->enabled()) return;
    if (auto rect = GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    Transform& t = transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.ChildAt(i).gameObject();
        if (!child.activeInHierarchy()) continue;
        auto rect = child.GetComponent<RectTransform>();
        if (!rect) continue;
        auto element = child.GetComponent<LayoutElement>();
        // A disabled LayoutElement has no say, so its child still takes part.
        if (element && element->enabled() && element->ignoreLayout) continue;
        rectChildren_.push_back(rect);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
}
void LayoutGroup::CalculateLayoutInputVertical() {
    // Also here: a caller may run the vertical passes alone (after adding a child, say).
    CollectChildren();
}

void LayoutGroup::SetLayoutSizes(int axis, float min, float preferred, float flexible) {
    // Preferred never ends up below min: min 50 with preferred 30 is stored as 50.
    sizes_[axis] = LayoutSizes{min, std::max(min, preferred), flexible};
}

LayoutSizes LayoutGroup::ChildSizes(const RectTransform& child, int axis) {
    LayoutSizes s;
    const GameObject& go = child.gameObject();
    auto group = go.GetComponent<LayoutGroup>();
    if (group && group->enabled()) {
        // These come from the nested group's last input pass; its current rectangle is not looked
        // at.
        s = group->sizes(axis);
    } else {
        const Rect r = child.rect();
        s.preferred = axis == 0 ? r.width : r.height;
    }
    if (auto e = go.GetComponent<LayoutElement>(); e && e->enabled()) {
        const float min = axis == 0 ? e->minWidth : e->minHeight;
        const float pref = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float flex = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (min >= 0.0f) s.min = min;
        if (pref >= 0.0f) s.preferred = pref;
        if (flex >= 0.0f) s.flexible = flex;
    }
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

Rect LayoutGroup::OwnRect() const {
    auto r = GetComponent<RectTransform>();
    return r ? r->rect() : Rect{};
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
    const Rect r = OwnRect();
    const float size = axis == 0 ? r.width : r.height;
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    const float start = axis == 0 ? static_cast<float>(padding.left) : static_cast<float>(padding.top);
    const float surplus = size - requiredSpace - pad;
    const int a = static_cast<int>(childAlignment);
    // The enum counts row by row, three to a row: MiddleRight (5) gives 5 % 3 = 2, factor 1
    // across, and 5 / 3 = 1, factor 0.5 down. Centring 100 in a width of 200 with 10 padding on
    // both sides leaves 80 and starts at 10 + 40 = 50. Content that is too large makes the surplus
    // negative, so centred content sticks out on both sides.
    const float factor = static_cast<float>(axis == 0 ? a % 3 : a / 3) * 0.5f;
    return start + surplus * factor;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // Anchored at the parent's top left corner.
    Vector2 anchor{0.0f, 1.0f};
    // With both anchors on one point the span is zero and sizeDelta is the size itself. The
    // comparisons matter because each of these setters walks the whole subtree.
    if (child.anchorMin() != anchor) child.SetAnchorMin(anchor);
    if (child.anchorMax() != anchor) child.SetAnchorMax(anchor);
    Vector2 d = child.sizeDelta();
    if (axis == 0) {
        if (d.x != size) child.SetSizeDelta({size, d.y});
    } else {
        if (d.y != size) child.SetSizeDelta({d.x, size});
    }
    // The anchored position belongs to the pivot, not the edge: position 10, size 100 and pivot
    // 0.5 give x = 60, or y = -60. The other axis keeps its value.
    Vector2 p = child.anchoredPosition();
    const Vector2 pivot = child.pivot();
    if (axis == 0)
        p.x = position + size * pivot.x;
    else
        p.y = -position - size * (1.0f - pivot.y);
    child.SetAnchoredPosition(p);
}

void LayoutGroup::DeclareFields(FieldVisitor& f) {
    Behaviour::DeclareFields(f);
    f("padding", padding);
    f("childAlignment", childAlignment);
}

} // namespace rr::platform
