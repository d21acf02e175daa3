/*
 * Keeps a UI rectangle and its Transform in step. The anchored position is a cache:
 * SyncFromTransform refreshes it when the Transform was moved from outside, and ApplyToTransform
 * writes it back as a local position. The Transform's change count tells the two cases apart.
 * Changes to anchors, pivot or size go through ChangeRect, which also repositions the rectangles
 * below.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Transform.h"

namespace rr::platform {

namespace {
template <class F>
void ForEachRectBelow(Transform& t, F&& f) {
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        Transform& child = t.ChildAt(i);
        // The walk continues below objects without a RectTransform too.
        if (auto r = child.gameObject().GetComponent<RectTransform>()) f(*r);
        ForEachRectBelow(child, f);
    }
}
} // namespace

Ref<RectTransform> RectTransform::parentRect() const {
    Transform* p = transform().parentPtr();
    return p ? p->gameObject().GetComponent<RectTransform>() : Ref<RectTransform>();
}

Rect RectTransform::ParentRectInParentSpace() const {
    if (auto p = parentRect()) return p->rect();
    return {};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect pr = ParentRectInParentSpace();
    // For a 200 x 100 parent with a centred pivot, min is (-100, -50); both anchors at (0, 1) give
    // the top left corner (-100, 50). With separate anchors, the pivot picks the point between
    // them.
    const Vector2 aMin = pr.min() + Vector2::Scale(pr.size(), anchorMin_);
    const Vector2 aMax = pr.min() + Vector2::Scale(pr.size(), anchorMax_);
    return aMin + Vector2::Scale(aMax - aMin, pivot_);
}

void RectTransform::SyncFromTransform() const {
    const Transform& t = transform();
    // An equal count means nobody moved the Transform since the last sync or apply. The initial
    // kUnsynced forces the first read.
    if (t.changeCount() == syncedChange_) return;
    const Vector3 local = t.localPosition();
    anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference();
    syncedChange_ = t.changeCount();
}

void RectTransform::ApplyToTransform() {
    Transform& t = transform();
    const Vector2 p = AnchorReference() + anchoredPosition_;
    const Vector3 local = t.localPosition();
    if (local.x != p.x || local.y != p.y) t.SetLocalPosition({p.x, p.y, local.z});
    // Recorded after the write, so that this component's own move is not taken for an outside one.
    syncedChange_ = t.changeCount();
}

template <class F>
void RectTransform::ChangeRect(F&& change) {
    // Everything below keeps its anchored position, so capture them before the rectangles move.
    SyncFromTransform();
    ForEachRectBelow(transform(), [](RectTransform& r) { r.SyncFromTransform(); });
    // From here the anchor references differ, and a position derived from the old Transform would
    // come out wrong.
    change();
    ++changes_;
    ApplyToTransform();
    ForEachRectBelow(transform(), [](RectTransform& r) { r.ApplyToTransform(); });
}

Vector2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    SyncFromTransform();
    return {anchoredPosition_.x, anchoredPosition_.y, transform().localPosition().z};
}

void RectTransform::SetAnchorMin(const Vector2& v) {
    ChangeRect([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(const Vector2& v) {
    ChangeRect([&] { anchorMax_ = v; });
}
void RectTransform::SetPivot(const Vector2& v) {
    ChangeRect([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(const Vector2& v) {
    ChangeRect([&] { sizeDelta_ = v; });
}
// The rectangle keeps its size, so nothing below needs a new local position and the subtree walk
// is skipped.
void RectTransform::SetAnchoredPosition(const Vector2& v) {
    SyncFromTransform();
    anchoredPosition_ = v;
    ++changes_;
    ApplyToTransform();
}
void RectTransform::SetAnchoredPosition3D(const Vector3& v) {
    SetAnchoredPosition({v.x, v.y});
    Transform& t = transform();
    Vector3 local = t.localPosition();
    if (local.z != v.z) t.SetLocalPosition({local.x, local.y, v.z});
    // Writing z raised the Transform's change count again.
    syncedChange_ = t.changeCount();
}

Rect RectTransform::rect() const {
    const Rect pr = ParentRectInParentSpace();
    // In a parent 200 wide, anchors 0 and 1 with a sizeDelta of -20 give 180; with pivot 0.5 the
    // rectangle runs from -90 to 90.
    const Vector2 size = Vector2::Scale(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-Vector2::Scale(size, pivot_), size};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = ParentRectInParentSpace();
    Vector2 d = sizeDelta_;
    if (axis == Axis::Horizontal)
        d.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        d.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(d);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Rect r = rect();
    const Transform& t = transform();
    corners[0] = t.TransformPoint({r.xMin(), r.yMin(), 0.0f});
    corners[1] = t.TransformPoint({r.xMin(), r.yMax(), 0.0f});
    corners[2] = t.TransformPoint({r.xMax(), r.yMax(), 0.0f});
    corners[3] = t.TransformPoint({r.xMax(), r.yMin(), 0.0f});
}

void RectTransform::DeclareFields(FieldVisitor& f) {
    Component::DeclareFields(f);
    // Synced first so that a visitor reads the current position; applied at the end so that values
    // it wrote reach the Transform.
    SyncFromTransform();
    f("anchorMin", anchorMin_);
    f("anchorMax", anchorMax_);
    f("pivot", pivot_);
    f("sizeDelta", sizeDelta_);
    f("anchoredPosition", anchoredPosition_);
    ApplyToTransform();
}

} // namespace rr::platform
