#pragma once

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <limits>

namespace rr::platform {

// The rectangle of a UI object, laid out in its parent's rectangle. It sits next to the object's
// Transform and drives the Transform's local x and y:
//   the anchors are points of the parent's rectangle in 0..1 (min and max; apart, they stretch);
//   the rectangle's size is the anchors' span plus `sizeDelta`;
//   the pivot (0..1 of the own rectangle) lies at the anchors' reference point plus
//   `anchoredPosition`, and is the Transform's local position.
// The anchored position stays when the parent's rectangle changes (children follow); moving the
// Transform directly moves the anchored position with it. An object whose parent has no
// RectTransform is laid out in an empty rectangle at the parent's origin.
class RectTransform final : public Component {
    RR_COMPONENT(RectTransform)

public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    Vector3 anchoredPosition3D() const;

    void SetAnchorMin(const Vector2& v);
    void SetAnchorMax(const Vector2& v);
    void SetPivot(const Vector2& v);
    void SetSizeDelta(const Vector2& v);
    void SetAnchoredPosition(const Vector2& v);
    void SetAnchoredPosition3D(const Vector3& v);

    // In the object's own space: the pivot is the origin.
    Rect rect() const;
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // World positions of the corners: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    // The parent's RectTransform, or empty.
    Ref<RectTransform> parentRect() const;

    // Records: changes made through this component.
    std::int64_t changeCount() const { return changes_; }

    void DeclareFields(FieldVisitor& f) override;

private:
    template <class F>
    void ChangeRect(F&& change);
    Rect ParentRectInParentSpace() const;
    Vector2 AnchorReference() const;
    void SyncFromTransform() const;
    void ApplyToTransform();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    static constexpr std::uint64_t kUnsynced = std::numeric_limits<std::uint64_t>::max();
    mutable std::uint64_t syncedChange_ = kUnsynced;
    std::int64_t changes_ = 0;
};

} // namespace rr::platform
