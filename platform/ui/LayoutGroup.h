#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <vector>

namespace rr::platform {

struct RectOffset {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;

    float horizontal() const { return static_cast<float>(left + right); }
    float vertical() const { return static_cast<float>(top + bottom); }

    void DeclareFields(FieldVisitor& f) {
        f("left", left);
        f("right", right);
        f("top", top);
        f("bottom", bottom);
    }
};

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

// Sizes of a layout item along one axis.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// Base of the layout groups: they place their active direct children (those with a RectTransform
// and without an ignoring LayoutElement) inside their own rectangle, minus `padding`, aligned by
// `childAlignment`. A placed child is anchored at the group's top left corner, so its anchored
// position counts from there (x to the right, y downwards as negative values).
//
// Layout runs in two passes per axis, horizontal first: CalculateLayoutInput* computes the
// group's own min, preferred and flexible sizes from its children (children first), then
// SetLayout* places the children (parents first). LayoutRebuilder runs them over a tree; every
// topmost group also rebuilds its tree once a frame in LateUpdate.
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void CalculateLayoutInputHorizontal();
    virtual void CalculateLayoutInputVertical();
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    // Results of the last CalculateLayoutInput* pass.
    float minWidth() const { return sizes_[0].min; }
    float preferredWidth() const { return sizes_[0].preferred; }
    float flexibleWidth() const { return sizes_[0].flexible; }
    float minHeight() const { return sizes_[1].min; }
    float preferredHeight() const { return sizes_[1].preferred; }
    float flexibleHeight() const { return sizes_[1].flexible; }
    const LayoutSizes& sizes(int axis) const { return sizes_[axis]; }

    // The children the last input pass took, in sibling order.
    const std::vector<Ref<RectTransform>>& rectChildren() const { return rectChildren_; }

    // Records: SetLayout passes.
    std::int64_t layoutCount() const { return layoutCount_; }

    // What a layout group would take as the sizes of `child` along `axis` (0 horizontal).
    static LayoutSizes ChildSizes(const RectTransform& child, int axis);

    void DeclareFields(FieldVisitor& f) override;

protected:
    LayoutGroup() = default;
    void Awake() override;
    void LateUpdate() override;

    void CollectChildren();
    void SetLayoutSizes(int axis, float min, float preferred, float flexible);
    Rect OwnRect() const;
    // Where content of `requiredSpace` (padding excluded) starts along `axis`, from the top left.
    float GetStartOffset(int axis, float requiredSpace) const;
    // Places `child` along `axis` at `position` from the top left edge with `size`.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    void CountLayout() { ++layoutCount_; }

private:
    std::vector<Ref<RectTransform>> rectChildren_;
    LayoutSizes sizes_[2];
    std::int64_t layoutCount_ = 0;
};

} // namespace rr::platform
